#pragma once

#include "characters/items/TargetAmountHolder.h"
#include "characters/items/TransferableItemType.h"
#include "core/reactive/State.h"
#include "engine/Engine.h"
#include "engine/base/Enum.h"
#include "progression/UpgradeEventType.h"

class IHotelSession;
namespace engine {
class Camera;
}

/// One toilet cubicle or vending machine. It serves a set number of guests per delivered item, then shows a request
/// until the player or a supplier brings the next item, and tells the supply chain and the zone alerts about it.
class BaseCabin : public engine::Behaviour {
public:
    NESTED_ENUM(State, None = 0, Busy = 1, Empty = 2, OutOfResource = 3, Reserved = 4);

    static constexpr float kIndicatorShowSeconds = 0.25f;

    /// After the cabin's own handling of every state change.
    engine::Event<BaseCabin&, State> OnStateChanged;

    void OnEnable() override;
    void OnDisable() override;
    /// Counts down a guest's use.
    void OnFrame() override;

    /// The state `startState` is applied once the hotel has finished building.
    virtual void Initialize(engine::Ref<IHotelSession> session, float busyTime, int customersToEndResource,
                            engine::Ref<engine::Camera> gameCamera, State startState, TransferableItemType itemType);
    virtual void Deinitialize();
    void SetState(State state) { stateInfo.SetState(state); }

    State CurrentState() const { return stateInfo.currentState; }
    /// Where a guest stands inside; its forward is the guest's facing.
    engine::Ref<engine::Object> ClientPoint() const { return insidePoint; }
    engine::Ref<TargetAmountHolder> ResourceHolder() const { return resourceHolder; }
    UpgradeEventType Type() const { return type; }
    void SetType(UpgradeEventType value) { type = value; }
    int UsesLeft() const { return customersTillResourceEndLeft; }

protected:
    virtual void StateInfo_OnChangeState(State previousState, State newState);

    engine::Ref<engine::Object> insidePoint;
    engine::Ref<engine::Object> indicatorRoot;
    engine::Ref<TargetAmountHolder> resourceHolder;
    engine::Ref<engine::Object> resourceTarget;

    engine::Ref<IHotelSession> session;
    float busyTime = 0;
    float currentBusyTime = 0;
    int customersToResource = 1;
    int customersTillResourceEndLeft = 1;
    State predefinedState = State::None;
    ::State<State> stateInfo;
    UpgradeEventType type = UpgradeEventType::None;

private:
    void Hotel_OnInitialized();
    void ResourceHolder_OnItemsCountUpdated(int count);
    void ShowRequest(bool shown);
    void Report(State previousState, State newState);

    bool isListeningHolder = false;

    DESIGNER_FIELDS(insidePoint, indicatorRoot, resourceHolder, resourceTarget)
};
