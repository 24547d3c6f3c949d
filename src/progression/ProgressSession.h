#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Static.h"

class BaseUpgrader;
class GameData;
namespace engine {
class Camera;
}
class GameEventSystem;

/// What pay pads, upgraders and their conditions need of the hotel's game session. The session registers itself
/// under this type while its hotel stands.
class ProgressSession : public engine::Tracked {
public:
    /// The session set last, else the registered game session; empty while no hotel stands.
    static engine::Ref<ProgressSession> Current();
    /// The session of the hotel that now stands; null when it goes.
    static void SetCurrent(ProgressSession* session) { *TheCurrent() = session; }

    virtual GameData& Data() = 0;
    virtual GameEventSystem& EventBus() = 0;
    /// The camera the player sees the hotel through, for labels pinned over the floor; may be null.
    virtual engine::Camera* WorldCamera() = 0;
    /// Completed money pads since the last bearing popup.
    virtual int& UnlockOrUpgradeCounts() = 0;
    /// Flies `count` stars from `from` to the star bar; `delay` holds back the level-up popup they may complete.
    virtual void CollectStars(int count, engine::Vec3 from, const std::string& placement, float delay) = 0;
    /// Opens the stand with this id for good, through its one-shot unlocker.
    virtual void UnlockStend(const std::string& id) = 0;
    /// Told the id of every object whose next level opened; may do nothing.
    virtual void UnlockHandler(const std::string& id) = 0;
    /// Records that a room-like object reached `level` with design `variantNumber`, makes a guest room rentable and,
    /// with `sendEvent`, tells the bus.
    virtual void UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader> upgrader, int level, int variantNumber,
                             bool sendEvent) = 0;

protected:
    ~ProgressSession() override = default;

private:
    static engine::Static<engine::Ref<ProgressSession>>& TheCurrent() {
        static engine::Static<engine::Ref<ProgressSession>> current;
        return current;
    }
};
