/*
 * Carries out a guest's steps as tasks that its drivers await: a step sends the movement to a
 * point, waits for it to stop, then turns the guest or sets pose flags on the animator. Movement,
 * animator, bubble and hand are each optional, and a missing one skips its part. Initialize comes
 * first, as it finds the hand and the bubble, records the base speed and subscribes guests other
 * than VIPs to the booster events. Some follow-ups, such as sitting down in a toilet, run on
 * timers after the awaited task has ended.
 */
#include "characters/guests/Customer.h"

#include "characters/camera/CameraController.h"
#include "characters/guests/CustomerAnimator.h"
#include "characters/money/BoosterUsedEvent.h"
#include "core/events/GameEventSystem.h"
#include "core/ui/Bubble.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tweens.h"
#include "progression/missions/DailyMissionController.h"

namespace {

/// The bubble timings: at check-in, after the room, on leaving.
constexpr int kBubbleTimings = 3;
/// The draw against a percentage runs over this range.
constexpr float kLeastPercent = 1;
constexpr float kMostPercent = 100;

}  // namespace

void Customer::OnDestroy() {
    // The session may be gone before the guest, so its lifeline is tested before the bus pointer
    // is used.
    if (events && sessionLife.IsAlive()) events->Listener.Remove(this, &Customer::Events_Listener);
    events = nullptr;
}

void Customer::Initialize(ICustomersSession& session) {
    const engine::Object& self = GetObject();
    // The holder may be the guest's own object. Without a holder, or without a child on it, the
    // hand stays empty and PutItemInHand refuses items.
    const engine::Ref<engine::Object> can =
        self.Name() == kHandName ? engine::Ref<engine::Object>(GetObject()) : self.FindDeep(kHandName);
    handRoot = can && !can->Children().empty() ? engine::Ref<engine::Object>(can->Children().front()) : nullptr;

    if (!movement) movement = Get<ICustomerMovement>();
    if (movement) movement->Initialize(session.CustomersHotel());

    if (!bubble) bubble = GetObject().InChildren<Bubble>(engine::Search::IncludeInactive);
    if (!bubble) MakeBubble();
    if (bubble) {
        const float roll = engine::Random::Range(kLeastPercent, kMostPercent);
        const float chance = bubble->GetBubbleContent().CustomShowProbability();
        // With a chance of 30, a roll of 12 draws a timing and a roll of 30 leaves the guest
        // silent.
        bubbleTiming = roll < chance ? engine::Random::Range(0, kBubbleTimings) : kNeverSpeaks;
    }

    const engine::Ref<engine::NavAgent> agent = movement ? movement->Agent() : nullptr;
    // Read before subscribing to the boosters, because each ratio multiplies this base speed.
    speed = agent ? agent->speed : 0;

    // The test of events keeps a second call from subscribing twice.
    if (!isVip && !events) {
        events = &session.Events();
        const auto* tracked = dynamic_cast<const engine::Tracked*>(&session);
        sessionLife = tracked ? tracked->GetLifeline() : engine::Lifeline{};
        events->Listener.Add(this, &Customer::Events_Listener);
    }
}

void Customer::MakeBubble() {
    if (!engine::Template::Exists(kBubbleResource)) return;
    engine::Object& made = engine::Template(std::string(kBubbleResource)).Instantiate({.parent = &GetObject()});
    made.SetLocalPosition(bubblePos);
    made.SetActive(false);
    bubble = made.Get<Bubble>();
    // The object is destroyed so that no useless child stays under the guest, who then never
    // speaks.
    if (!bubble) {
        engine::Log::Error("The guests' bubble template has no bubble on it");
        made.Destroy();
    }
}

void Customer::SetSpeedRatio(float ratio) {
    speedRatio = ratio;
    if (!movement) return;
    // Worked out from the base speed, not the agent's present one, so repeated boosts do not pile
    // up: a base of 3 at ratio 2 gives 6 however often it is applied.
    if (const engine::Ref<engine::NavAgent> agent = movement->Agent()) agent->speed = speed * ratio;
}

void Customer::Events_Listener(const IEvent& record) {
    const auto* boost = record.As<BoosterUsedEvent>();
    // The same record tells of both ends of the boost: wasUsed doubles the speed, and its absence
    // brings the ratio back to 1.
    if (!boost || boost->limitedOfferType != TimeLimitedOfferType::CustomBoost) return;
    SetSpeedRatio(boost->wasUsed ? kBoostedSpeedRatio : 1);
}

void Customer::ShowBubble() {
    if (!bubble) return;
    const engine::Ref<CameraController> rig = CameraController::Instance();
    const engine::Ref<engine::Camera> camera = rig ? rig->Camera() : nullptr;
    if (!camera) return;
    bubble->ShowBubbles(camera->GetObject(), true);
    engine::Tweens::After(*this, bubble->GetBubbleContent().CustomDialogDuration(), [this] {
        if (bubble) bubble->GetObject().SetActive(false);
    });
}

engine::Task<> Customer::WalkTo(engine::Vec3 position) {
    SetDestination(position);
    co_await WaitStopped();
}

void Customer::SetDestination(engine::Vec3 position) {
    if (movement) movement->SetDestination(position);
}

engine::Task<> Customer::WaitStopped() {
    if (movement) co_await movement->WaitStopped();
}

void Customer::SetTopSpeed(float topSpeed) {
    speed = topSpeed;
    // Applies the present ratio again, so a new top speed set during a boost is boosted too.
    SetSpeedRatio(speedRatio);
}

engine::Task<> Customer::SetDestination(engine::Vec3 position, engine::Vec3 direction) {
    co_await WalkTo(position);
    // Tested again, since the movement may have gone during the walk.
    if (movement) co_await movement->Rotate(direction);
}

engine::Task<> Customer::MoveToApartment(engine::Vec3 position, engine::Vec3 direction) {
    // The mission counts the guest as it sets off for the room, before it has arrived or lain
    // down.
    if (const engine::Ref<DailyMissionController> missions = DailyMissionController::Ins()) {
        missions->CreaseMissionProgress(DailyMissionType::custom, 1);
    }
    co_await SetDestination(position, direction);
    if (anim) anim->SetSleep(true);
}

engine::Task<> Customer::StandUpFromBed() {
    if (!anim) co_return;
    anim->SetSleep(false);
    // An animator that is switched off, as it is off screen, plays no standing up, so there is
    // nothing to wait for.
    if (!anim->IsActive()) co_return;
    float waited = 0;
    co_await engine::While([this, &waited] {
        waited += engine::Time::Delta();
        return anim && anim->IsIdle() && waited < kStandUpLimit;
    });
}

engine::Task<> Customer::SendToCabin(engine::Vec3 position, engine::Vec3 direction, TransferableItemType cabinType) {
    SetWantCabinState(true, cabinType);
    co_await SetDestination(position, direction);
    if (!movement) co_return;
    if (cabinType == TransferableItemType::Can) {
        SetBrowsing(true);
    } else if (cabinType == TransferableItemType::ToiletPaper) {
        // Not awaited: the task ends at the door. In real time, the guest steps in 0.2 seconds
        // later and takes its seat 0.4 after that, 0.6 in all.
        engine::Tweens::After(*this, kToiletStepDelay, [this, position, direction] {
            StepIntoToilet(position, direction);
        }).SetRealTime();
    }
}

void Customer::StepIntoToilet(engine::Vec3 position, engine::Vec3 direction) {
    if (!movement) return;
    toiletWayIn = direction;
    // The direction must have length 1 for the step to be 1.9 units: from a door at x = 10, facing
    // (1, 0, 0), the guest goes to 11.9. The timer below does not wait for it to get there.
    movement->SetDestination(position + direction * kCabinStep);
    engine::Tweens::After(*this, kToiletSitDelay, [this, direction] {
        if (anim) anim->SetSettingOnToilet(true);
        if (movement) movement->Rotate(-direction);
    }).SetRealTime();
}

// Types other than these two change no pose here; the task then just waits for the movement to
// stop.
engine::Task<> Customer::ExitCabin(TransferableItemType cabinType) {
    if (cabinType == TransferableItemType::Can) {
        SetBrowsing(false);
        SetWantCabinState(false, cabinType);
        SetWalkingWithCan(true);
    } else if (cabinType == TransferableItemType::ToiletPaper) {
        if (anim) {
            anim->SetIsHappy(true);
            anim->SetWantToilet(false);
            anim->SetSettingOnToilet(false);
        }
        co_await engine::Seconds(kToiletExitPause);
        if (!movement) co_return;
        movement->SetDestination(Position() - toiletWayIn * kCabinStep);
    }
    if (movement) co_await movement->WaitStopped();
}

engine::Task<> Customer::GoAway(engine::Vec3 position) { co_await WalkTo(position); }

bool Customer::PutItemInHand(engine::Object& item) {
    if (!handRoot) return false;
    for (engine::Object* held : handRoot->Children()) {
        // An item already in the hand is spared, so handing over the same one again does not
        // destroy it.
        if (held != &item) held->Destroy();
    }
    // The local pose is then reset, so the item sits at the hand point whatever its former parent
    // was.
    item.SetParent(handRoot.Get(), engine::Object::Keep::Local);
    item.SetLocalPosition(engine::Vec3{0});
    item.SetLocalScale(1);
    item.SetLocalRotation(engine::kNoRotation);
    return true;
}

void Customer::SetWantCabinState(bool wantToilet, TransferableItemType cabinType) {
    // Wanting a cabin shows only for toilet paper; for a Can the animator is left as it is.
    if (anim && cabinType == TransferableItemType::ToiletPaper) anim->SetWantToilet(wantToilet);
}

void Customer::SetHasBoxes(bool value) {
    if (anim) anim->SetHasBoxes(value);
}

void Customer::SetTableSitting(bool value) {
    if (anim) anim->SetTableSitting(value);
}

void Customer::SetEating(bool value) {
    if (anim) anim->SetEating(value);
}

void Customer::SetBrowsing(bool value) {
    if (anim) anim->SetBrowsing(value);
}

void Customer::SetSleeping(bool value) {
    if (anim) anim->SetSleep(value);
}

void Customer::SetWalkingWithCan(bool value) {
    if (anim) anim->SetWalkingWithCan(value);
}

void Customer::SetLayingOnSunbed(bool isLaying, UpgradeEventType type) {
    if (!anim) return;
    if (type == UpgradeEventType::Pool) {
        anim->SetLayingOnSunbed(isLaying);
    } else if (type == UpgradeEventType::FireZone) {
        // The fire zone shares the toilet's sitting flag, so clearing one clears the other. Types
        // other than these two change nothing.
        anim->SetSettingOnToilet(isLaying);
    }
}
