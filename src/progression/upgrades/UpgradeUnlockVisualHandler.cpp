/*
 * Plays camera shows one at a time for staff upgrades, newly opened pads and simple requests.
 * Listener turns bus events into delayed entries, CountDown moves those that are due into two
 * ready queues, and StartNext takes one when no show is running. Play runs the camera, the action
 * and the hold, and EndShow gives control back. The showing flag keeps shows apart, while
 * areSimpleEventsBlocked holds back reveals and simple shows but not staff shows.
 */
#include "progression/upgrades/UpgradeUnlockVisualHandler.h"

#include <algorithm>

#include "characters/camera/CameraController.h"
#include "characters/input/Input2DListener.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/session/IGameSession.h"
#include "core/session/LevelUpSeams.h"
#include "core/ui/UIController.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "hotel/parts/IHotelSession.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/LumKit.h"

namespace {

/// The remote switch's value for revealing every zone that is off screen; any other reveals by hallway.
constexpr int kNearestZoneMode = 1;

void BlockTouches(engine::Object* layer, bool blocked) {
    // A missing layer, or one without a listener, is skipped.
    if (!layer) return;
    if (engine::Ref<Input2DListener> listener = layer->Get<Input2DListener>()) listener->SetTouchesBlocked(blocked);
}

}  // namespace

void UpgradeUnlockVisualHandler::OnCreate() {
    if (upgradeCamera) upgradeCamera->GetObject().SetActive(false);
}

void UpgradeUnlockVisualHandler::OnDestroy() { Deinitialize(); }

void UpgradeUnlockVisualHandler::Initialize(engine::Ref<IHotelSession> bound) {
    // Clearing first lets the handler be bound again without listening twice or keeping the old
    // bus.
    Deinitialize();
    session = bound;
    bus = &bound->EventBus();
    bus->Listener.Add(this, &UpgradeUnlockVisualHandler::Listener);
    LevelUpSeams::HoldUnlockShows() = [self = engine::Ref<UpgradeUnlockVisualHandler>(this)](bool held) {
        // The hook is stored outside this object, so it holds a reference and checks it before the
        // call.
        if (self) self->SetAreSimpleEventsBlocked(held);
    };
    const engine::Ref<CameraController> cameras = CameraController::Instance();
    if (upgradeCamera && cameras && cameras->VirtualCamera()) {
        const engine::Object& follow = cameras->VirtualCamera()->GetObject();
        // The show camera starts from the follow camera's pose, so the first show sets out from
        // the player's view.
        upgradeCamera->GetObject().SetPosition(follow.Position());
        upgradeCamera->GetObject().SetRotation(follow.Rotation());
    }
}

void UpgradeUnlockVisualHandler::SetHallways(UpgradeShowHallways value) {
    hallways = std::move(value);
    // The hallway known at load is the starting value; Listener replaces it as upgrades open new
    // ones.
    lastUnlockedHallway = hallways.lastUnlocked;
}

void UpgradeUnlockVisualHandler::Deinitialize() {
    if (session && bus) bus->Listener.Remove(this, &UpgradeUnlockVisualHandler::Listener);
    session = {};
    bus = nullptr;
    LevelUpSeams::HoldUnlockShows() = {};
    // The touch layers outlive the hotel: a show cut short by leaving it must not leave them blocked.
    if (showing) {
        // The sequence is killed before the state is reset, so its action and EndShow do not run
        // after the hotel is left.
        showUpgradeSequence.Kill();
        showUpgradeSequence = {};
        showing = false;
        SetShowing(false);
    }
    if (upgradeCamera) upgradeCamera->GetObject().SetActive(false);
}

bool UpgradeUnlockVisualHandler::HasTasks() const {
    return !upgradesToPerform.empty() || !upgradesToPerformQueue.empty() || !upgradesUnlockToShow.empty() ||
           !upgradesQueue.empty() || showing;
}

void UpgradeUnlockVisualHandler::Listener(const IEvent& record) {
    // The state is taken before the event is handled, so the busy signal is raised on the change
    // from idle and not again for further tasks.
    const bool wasBusy = HasTasks();
    if (const auto* upgraded = record.As<ItemUpgradeEvent>()) {
        if (upgraded->item && hallways.carriedBy) {
            // An upgraded item that carries a hallway makes it the latest one, which decides in
            // OnUnlockRequest whether a reveal needs the camera.
            if (engine::Object* hallway = hallways.carriedBy(upgraded->item->GetObject()))
                lastUnlockedHallway = hallway;
        }
    } else if (const auto* staff = record.As<ShowUpgradeEvent>()) {
        upgradesToPerform.emplace_back(
            UpgradeShowInfo{staff->target, staff->showDuration, staff->onPositonReachedCallback}, staff->delay);
    } else if (const auto* unlock = record.As<ShowUpgradeUnlockEvent>()) {
        OnUnlockRequest(*unlock);
    } else if (const auto* simple = record.As<SimpleShowEvent>()) {
        // The delay is not used: a simple show plays at once or not at all.
        if (!areSimpleEventsBlocked && !showing) PlaySimple(*simple);
    }
    if (HasTasks() && !wasBusy) OnBusyStateChanged(true);
}

void UpgradeUnlockVisualHandler::OnUnlockRequest(const ShowUpgradeUnlockEvent& request) {
    if (!request.upgrader) return;
    BaseUpgrader& upgrader = *request.upgrader;
    const UpgradeEventType type = upgrader.UpgradeEventType();
    // The mode is read for each request, so a changed setting applies to the next one.
    const bool nearestZoneMode = LumKit::gameConfig().showNearestUpgrade == kNearestZoneMode;
    // In hallway mode a pad in the latest hallway needs no camera trip. Two null hallways also
    // compare as equal, so a pad without one is revealed at once when no hallway is known.
    if (!nearestZoneMode && HallwayOf(upgrader) == lastUnlockedHallway.Get()) {
        RevealAtOnce(upgrader);
        return;
    }
    // These two kinds wait for a camera show even when their pad is in view.
    if (type == UpgradeEventType::Elevator || type == UpgradeEventType::Zone) {
        Enqueue(upgrader, request.delay);
        return;
    }
    // The order of the tests is the rule: a zone in view shows at once before an active one is queued.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (nearestZoneMode && type != UpgradeEventType::Restaurant && IsZoneInsideView(upgrader)) {
        RevealAtOnce(upgrader);
    } else if (upgrader.GetObject().IsActive()) {
        Enqueue(upgrader, request.delay);
    } else if (nearestZoneMode) {
        RevealAtOnce(upgrader);
    }
    // In hallway mode a zone on an inactive object is dropped: it shows at the next hotel load.
}

// Zones go to the front and elevators right behind the last zone; with no zone waiting, an
// elevator takes the second place. Adding an elevator to [zone, room] gives [zone, elevator,
// room], and adding it to [room] gives [room, elevator].
void UpgradeUnlockVisualHandler::Enqueue(BaseUpgrader& upgrader, float delay) {
    const auto isZone = [](const auto& entry) { return entry.first->UpgradeEventType() == UpgradeEventType::Zone; };
    auto at = upgradesUnlockToShow.end();
    if (upgrader.UpgradeEventType() == UpgradeEventType::Zone) {
        at = upgradesUnlockToShow.begin();
    } else if (upgrader.UpgradeEventType() == UpgradeEventType::Elevator && !upgradesUnlockToShow.empty()) {
        const auto lastZone = std::find_if(upgradesUnlockToShow.rbegin(), upgradesUnlockToShow.rend(), isZone);
        // The base of a reverse iterator points one past the element it found, which is the place
        // just after the last zone.
        at = lastZone != upgradesUnlockToShow.rend() ? lastZone.base() : upgradesUnlockToShow.begin() + 1;
    }
    upgradesUnlockToShow.insert(at, {&upgrader, delay});
}

engine::Object* UpgradeUnlockVisualHandler::HallwayOf(const BaseUpgrader& upgrader) const {
    return hallways.of ? hallways.of(upgrader) : nullptr;
}

bool UpgradeUnlockVisualHandler::IsZoneInsideView(const BaseUpgrader& upgrader) const {
    const engine::Ref<UnlockZone> zone = upgrader.ActiveZone();
    engine::Camera* camera = session ? session->AsGameSession().HotelCamera() : nullptr;
    // Without a pad or a camera the answer is true, which leads to a reveal without a show.
    if (!zone || !camera) return true;
    const engine::Vec3 point = camera->WorldToViewport(zone->GetObject().Position());
    // The viewport runs from 0 to 1 on both axes, edges included: (0.5, 1) is in view and (0.5,
    // 1.2) is not.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void UpgradeUnlockVisualHandler::RevealAtOnce(BaseUpgrader& upgrader) {
    upgrader.ChangeActiveZoneScaleState(true, false);
}

void UpgradeUnlockVisualHandler::OnFrame() {
    // Counting comes first, so an entry that falls due in this frame can start in it.
    CountDown(engine::Time::Delta());
    StartNext();
}

void UpgradeUnlockVisualHandler::CountDown(float delta) {
    for (auto& [info, seconds] : upgradesToPerform) {
        seconds -= delta;
        if (seconds <= 0) upgradesToPerformQueue.push_back(info);
    }
    // Due entries are removed after the loop, since erasing inside it would upset the iteration.
    std::erase_if(upgradesToPerform, [](const auto& entry) { return entry.second <= 0; });
    // While held, the delays of reveals stand still and go on later from where they stopped. Staff
    // delays above keep running.
    if (areSimpleEventsBlocked) return;
    for (auto& [upgrader, seconds] : upgradesUnlockToShow) {
        seconds -= delta;
        if (seconds > 0) continue;
        // A zone goes ahead of what is already due. Of two zones due in the same frame, the one
        // handled last ends up in front: [B, A] becomes A, then B.
        if (upgrader && upgrader->UpgradeEventType() == UpgradeEventType::Zone)
            upgradesQueue.insert(upgradesQueue.begin(), upgrader);
        else
            upgradesQueue.push_back(upgrader);
    }
    std::erase_if(upgradesUnlockToShow, [](const auto& entry) { return entry.second <= 0; });
}

void UpgradeUnlockVisualHandler::StartNext() {
    if (showing) return;
    // Staff shows come before reveals, and they start even while simple events are held.
    if (!upgradesToPerformQueue.empty()) {
        UpgradeShowInfo info = std::move(upgradesToPerformQueue.front());
        upgradesToPerformQueue.erase(upgradesToPerformQueue.begin());
        Play(Show::Staff, info.target, kStaffArrival, std::move(info.showAction), info.showDuration);
    } else if (!upgradesQueue.empty() && !areSimpleEventsBlocked) {
        const engine::Ref<BaseUpgrader> upgrader = upgradesQueue.front();
        upgradesQueue.erase(upgradesQueue.begin());
        // An upgrader that is gone has already left the queue, so the next frame tries the one
        // behind it.
        if (!upgrader) return;
        const engine::Ref<UnlockZone> zone = upgrader->ActiveZone();
        // The camera looks at the pad, or at the upgrader itself when it has none.
        engine::Ref<engine::Object> target = zone ? &zone->GetObject() : &upgrader->GetObject();
        Play(
            Show::Reveal, target, kRevealArrival,
            [upgrader] {
                // Checked again, because the upgrader may vanish while the camera is on its way.
                if (upgrader) upgrader->ChangeActiveZoneScaleState(true, false);
            },
            kRevealHold);
    }
}

void UpgradeUnlockVisualHandler::PlaySimple(const SimpleShowEvent& request) {
    Play(Show::Simple, request.target, kSimpleArrival, request.onShown, kSimpleHold);
}

// The action runs after the arrival time and the camera then stays for the hold time, so a show
// lasts the sum of both. Callers must make sure that none is running, as the old sequence would be
// overwritten.
void UpgradeUnlockVisualHandler::Play(Show kind, engine::Ref<engine::Object> target, float arrival,
                                      std::function<void()> action, float hold) {
    if (upgradeCamera) upgradeCamera->Track(target);
    SetShowing(true);
    showing = true;
    showUpgradeSequence = engine::Tweens::NewSequence()
                              .AppendInterval(arrival)
                              .AppendCallback([action = std::move(action)] {
                                  // A request may come without an action; the camera still makes
                                  // its trip.
                                  if (action) action();
                              })
                              .AppendInterval(hold)
                              .BindTo(*this)
                              .OnComplete([this, kind] { EndShow(kind); });
}

void UpgradeUnlockVisualHandler::EndShow(Show kind) {
    // Cleared before HasTasks is asked below, since a running show counts as a task.
    showing = false;
    showUpgradeSequence = {};
    const bool moreOfKind =
        (kind == Show::Staff && !upgradesToPerformQueue.empty()) || (kind == Show::Reveal && !upgradesQueue.empty());
    // With another show of the same kind ready, the camera stays on and touches stay blocked, so
    // the view goes straight to the next target. A change of kind switches it off first.
    if (!moreOfKind) SetShowing(false);
    if (!HasTasks()) OnBusyStateChanged(false);
}

void UpgradeUnlockVisualHandler::SetShowing(bool on) {
    // Camera and touch blocking change together, so the player cannot act on the hotel while the
    // view is led elsewhere. Both input layers are covered, and without the interface just the
    // camera changes.
    if (upgradeCamera) upgradeCamera->GetObject().SetActive(on);
    if (const auto ui = UIController::Instance()) {
        BlockTouches(ui->InputManager(), on);
        BlockTouches(ui->InputManagerFree(), on);
    }
}
