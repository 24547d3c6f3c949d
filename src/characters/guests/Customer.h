#pragma once

#include <vector>

#include "characters/guests/CustomersController.h"
#include "characters/guests/GuestSeams.h"
#include "engine/Engine.h"
#include "hotel/parts/ICustomer.h"
#include "progression/UpgradeEventType.h"

class Bubble;
class CustomerAnimator;
class IEvent;

/// A hotel guest. It keeps no state of its own: what it does is the step its driver (the reception, a venue or the
/// guests controller) is awaiting, and the poses its drivers set between steps. It also owns its speech bubble and
/// follows the guest-speed booster.
class Customer : public engine::Behaviour, public ICustomer {
public:
    /// The object whose first child is the hand point.
    static constexpr std::string_view kHandName = "ClientCan";
    static constexpr std::string_view kBubbleResource = "Bubble";
    /// Where a bubble made for the guest sits, over its head.
    static inline const engine::Vec3 bubblePos{0, 3.52f, 0};
    /// The longest a guest takes to stand up: an animator that shows its walking state already would hold it for ever.
    static constexpr float kStandUpLimit = 1.0f;
    /// How far a guest steps into a toilet cubicle past its door, and back out.
    static constexpr float kCabinStep = 1.9f;
    /// Real seconds from reaching a toilet's door to stepping in, and from stepping in to sitting.
    static constexpr float kToiletStepDelay = 0.2f;
    static constexpr float kToiletSitDelay = 0.4f;
    /// Game seconds a guest stands happy before leaving a toilet.
    static constexpr float kToiletExitPause = 0.1f;
    static constexpr float kBoostedSpeedRatio = 2.0f;
    /// The bubble timings of a guest who never speaks, and of one who speaks as it leaves the hotel.
    static constexpr int kNeverSpeaks = -1;
    static constexpr int kLeavingBubble = 2;

    void OnDestroy() override;

    /// Once, right after creation.
    void Initialize(ICustomersSession& session);
    void SetSpeedRatio(float speedRatio);
    void Events_Listener(const IEvent& record);
    /// Shows a guest line for the bubble's dialog duration; nothing without a bubble.
    void ShowBubble() override;

    /// Walks there, waits to arrive and turns to face `direction`.
    engine::Task<> SetDestination(engine::Vec3 position, engine::Vec3 direction);
    /// Walks to the bed point, turns and lies down.
    engine::Task<> MoveToApartment(engine::Vec3 position, engine::Vec3 direction) override;
    engine::Task<> StandUpFromBed() override;
    /// Sets off towards the point; WaitStopped waits to arrive.
    void SetDestination(engine::Vec3 position) override;
    engine::Task<> WaitStopped() override;
    /// The walking speed before the guest-speed booster.
    void SetTopSpeed(float topSpeed) override;
    engine::Vec3 GuestPosition() const override { return Position(); }
    /// Completes once the guest stands in the cabin; a toilet's step inside and seat follow by themselves.
    engine::Task<> SendToCabin(engine::Vec3 position, engine::Vec3 direction, TransferableItemType cabinType);
    engine::Task<> ExitCabin(TransferableItemType cabinType);
    virtual engine::Task<> GoAway(engine::Vec3 position);

    /// Replaces whatever the guest holds; false, leaving `item` alone, for a guest without a hand.
    bool PutItemInHand(engine::Object& item);

    void SetWantCabinState(bool wantToilet, TransferableItemType cabinType);
    void SetHasBoxes(bool value);
    void SetTableSitting(bool value);
    void SetEating(bool value);
    void SetBrowsing(bool value);
    void SetSleeping(bool value);
    void SetWalkingWithCan(bool value);
    /// A pool's sunbed lays the guest down; the fire zone seats it.
    void SetLayingOnSunbed(bool isLaying, UpgradeEventType type);

    /// -1 for a guest who never speaks, else when it speaks: 0 at check-in, 1 after its room, 2 on leaving.
    int BubbleTiming() const override { return bubbleTiming; }
    /// The duties still to do, front first.
    std::vector<CustomersController::CustomerDuty>& CustomerDutySequecne() { return dutySequence; }
    engine::Ref<ICustomerMovement> Movement() const { return movement; }
    engine::Ref<CustomerAnimator> Animator() const { return anim; }
    engine::Ref<engine::Object> HandRoot() const { return handRoot; }
    bool IsVip() const { return isVip; }
    float SpeedRatio() const { return speedRatio; }

private:
    void MakeBubble();
    /// Walks there and waits to arrive; nothing without a movement.
    engine::Task<> WalkTo(engine::Vec3 position);
    void StepIntoToilet(engine::Vec3 position, engine::Vec3 direction);

    engine::Ref<ICustomerMovement> movement;
    engine::Ref<CustomerAnimator> anim;
    bool isVip = false;
    /// The way into the toilet cabin last entered: the guest steps out against it, whichever way it faces by then.
    engine::Vec3 toiletWayIn{0, 0, 1};

    engine::Ref<engine::Object> handRoot;
    engine::Ref<Bubble> bubble;
    int bubbleTiming = kNeverSpeaks;
    std::vector<CustomersController::CustomerDuty> dutySequence;
    float speed = 0;
    float speedRatio = 1;
    /// The bus listened to, while its session stands.
    GameEventSystem* events = nullptr;
    engine::Lifeline sessionLife;

    DESIGNER_FIELDS(movement, anim, isVip)
};
