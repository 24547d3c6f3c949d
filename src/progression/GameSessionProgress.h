#pragma once

#include "core/session/GameSession.h"
#include "progression/ProgressSession.h"

/// The registered game session as pads and upgraders see it, for as long as no other session is set. Stands wait for
/// the hotel's stand list: until it exists, they are only logged.
class GameSessionProgress : public ProgressSession {
public:
    explicit GameSessionProgress(engine::Ref<GameSession> session) : session(session) {}

    /// Empty while no session is registered.
    static engine::Ref<ProgressSession> For(engine::Ref<GameSession> session);

    GameData& Data() override { return session->Data(); }
    GameEventSystem& EventBus() override { return session->EventBus(); }
    engine::Camera* WorldCamera() override { return session->HotelCamera(); }
    int& UnlockOrUpgradeCounts() override { return session->UnlockOrUpgradeCounts; }
    void CollectStars(int count, engine::Vec3 from, const std::string& placement, float delay) override;
    void UnlockStend(const std::string& id) override;
    void UnlockHandler(const std::string& id) override { session->UnlockHandler(id); }
    void UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader> upgrader, int level, int variantNumber,
                     bool sendEvent) override {
        session->UpgradeRoom(id, upgrader, level, variantNumber, sendEvent);
    }

private:
    engine::Ref<GameSession> session;
};
