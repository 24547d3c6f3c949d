#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Sequence.h"
#include "hotel/parts/IHotelPart.h"

class BaseUpgrader;
class GameEventSystem;
class IEvent;
class IHotelSession;
struct ShowUpgradeUnlockEvent;
struct SimpleShowEvent;

/// What the rooms tell the shows of hallways, which are compared by their objects. Without answers every
/// upgrader counts as in no hallway.
struct UpgradeShowHallways {
    /// The hallway an upgrader belongs to; null for none.
    std::function<engine::Object*(const BaseUpgrader&)> of;
    /// The hallway that an object carries, for an upgraded hallway; null for none.
    std::function<engine::Object*(const engine::Object&)> carriedBy;
    /// The last unlocked hallway when the hotel is built.
    engine::Object* lastUnlocked = nullptr;
};

/// The hotel's director of short camera shows: a worker's new level, a pay zone that has just been allowed, and a
/// look at something the game points out. It plays them one at a time with its own virtual camera while the touch
/// layers are blocked, and a pending hotel level-up holds back the zone reveals and simple shows.
class UpgradeUnlockVisualHandler : public engine::Behaviour, public IHotelPart {
public:
    /// The shows' fixed waits are timed to the camera system's 0.7 s blend.
    static constexpr float kStaffArrival = 0.7f;
    static constexpr float kRevealArrival = 0.75f;
    static constexpr float kRevealHold = 0.5f;
    static constexpr float kSimpleArrival = 0.7f;
    static constexpr float kSimpleHold = 0.5f;

    struct UpgradeShowInfo {
        engine::Ref<engine::Object> target;
        float showDuration = 0;
        std::function<void()> showAction;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Right after the rooms during the hotel's build: listens to the session's bus and puts the show camera where
    /// the follow camera stands.
    void Initialize(engine::Ref<IHotelSession> session) override;
    void Deinitialize() override;
    /// From the rooms, once they are built; until then every upgrader counts as in no hallway.
    void SetHallways(UpgradeShowHallways value);

    /// Some show waits or plays.
    bool HasTasks() const;
    bool AreSimpleEventsBlocked() const { return areSimpleEventsBlocked; }
    /// Set while a hotel level-up is pending: zone reveals wait, without counting down, and simple shows are dropped.
    void SetAreSimpleEventsBlocked(bool value) { areSimpleEventsBlocked = value; }

    /// True when the first request arrives, false when the last show ends with nothing waiting.
    engine::Event<bool> OnBusyStateChanged;

private:
    enum class Show { Staff, Reveal, Simple };

    void Listener(const IEvent& record);
    void OnUnlockRequest(const ShowUpgradeUnlockEvent& request);
    /// Places an elevator after the waiting zones, a zone first, anything else last.
    void Enqueue(BaseUpgrader& upgrader, float delay);
    void PlaySimple(const SimpleShowEvent& request);
    bool IsZoneInsideView(const BaseUpgrader& upgrader) const;
    engine::Object* HallwayOf(const BaseUpgrader& upgrader) const;
    static void RevealAtOnce(BaseUpgrader& upgrader);

    void CountDown(float delta);
    void StartNext();
    void Play(Show kind, engine::Ref<engine::Object> target, float arrival, std::function<void()> action, float hold);
    void EndShow(Show kind);
    void SetShowing(bool on);

    engine::Ref<engine::VirtualCamera> upgradeCamera;
    std::vector<std::pair<UpgradeShowInfo, float>> upgradesToPerform;
    std::vector<UpgradeShowInfo> upgradesToPerformQueue;
    std::vector<std::pair<engine::Ref<BaseUpgrader>, float>> upgradesUnlockToShow;
    std::vector<engine::Ref<BaseUpgrader>> upgradesQueue;
    engine::Ref<IHotelSession> session;
    /// The bus the listener is on; valid while `session` is.
    GameEventSystem* bus = nullptr;
    UpgradeShowHallways hallways;
    engine::Ref<engine::Object> lastUnlockedHallway;
    engine::Sequence showUpgradeSequence;
    bool showing = false;
    bool areSimpleEventsBlocked = false;

    DESIGNER_FIELDS(upgradeCamera)
};
