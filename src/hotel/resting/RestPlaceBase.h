#pragma once

#include <memory>
#include <vector>

#include "core/reactive/State.h"
#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "hotel/rooms/ApartmentState.h"
#include "hotel/rooms/CleaningZone.h"
#include "progression/UpgradeEventType.h"
#include "progression/upgrades/BaseUpgrader.h"

class BaseUpgrader;
class CleaningZone;
class IHotelSession;
namespace engine {
class Camera;
}

/// A sunbed by the pool or a seat at a fireplace: reserved for a guest on the way, busy while the guest rests, dirty
/// afterwards until each of its dirt spots is cleaned. Whether it was dirty survives a restart.
class RestPlaceBase : public BaseObject {
public:
    struct ItemState {
        engine::Ref<engine::Object> obj;
        bool isEnabled = false;

        DESIGNER_FIELDS(obj, isEnabled)
    };
    /// The objects to switch when the place enters `state`.
    struct ItemStateOnStateChange {
        ApartmentState state = ApartmentState::Free;
        std::vector<ItemState> itemsStates;

        DESIGNER_FIELDS(state, itemsStates)
    };

    void OnFrame() override;

    void Initialize(engine::Ref<IHotelSession> session, engine::Ref<engine::Camera> gameCamera, float useDuration);
    void Deinitialize();
    void SetState(ApartmentState newState);

    const std::vector<engine::Ref<CleaningZone>>& CleaningZones() const { return cleaningZones; }
    const std::vector<engine::Ref<CleaningZone>>& GetCleaningZones() const { return cleaningZones; }
    engine::Ref<engine::Object> PlayerPoint() const { return playerPoint; }
    engine::Ref<BaseUpgrader> Upgrader() const { return upgrader; }
    ApartmentState CurrentState() const { return state ? state->currentState : ApartmentState::Free; }
    /// 1 when the place was dirty as the game last saw it.
    int LastState() const;

    engine::Event<RestPlaceBase&, ApartmentState> OnStateChanged;
    engine::Event<RestPlaceBase&> OnUnlocked;

private:
    void State_OnChangeState(ApartmentState previous, ApartmentState current);
    void EnterDirty();
    void SwitchItems(ApartmentState current);
    void Zone_OnStateChanged(CleaningZone& zone, FurnitureState zoneState);
    void Upgrader_OnItemLevelChanged(int level, bool force);
    void Hotel_OnInitialized();
    void SetLastState(int value) const;
    std::string StateKey() const;
    ::UpgradeEventType EventType() const;

    std::vector<engine::Ref<CleaningZone>> cleaningZones;
    std::vector<ItemStateOnStateChange> itemsInfo;
    engine::Ref<engine::Object> playerPoint;
    engine::Ref<BaseUpgrader> upgrader;

    engine::Ref<IHotelSession> session;
    bool wasLastZoneCleanedByPlayer = false;
    float useDuration = 0;
    /// -1 while no use is timed.
    float currentUseDuration = -1;
    std::unique_ptr<State<ApartmentState>> state;
    std::vector<engine::Ref<CleaningZone>> listenedZones;
    bool isListeningHotel = false;

    DESIGNER_FIELDS_WITH(BaseObject, cleaningZones, itemsInfo, playerPoint, upgrader)
};
