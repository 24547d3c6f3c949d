/*
 * Wraps the registered game session in one shared adapter and forwards calls to it. `Current`
 * prefers a session that was set explicitly and otherwise goes through `For`.
 */
#include "progression/GameSessionProgress.h"

#include <memory>

#include "core/debug/Debug.h"
#include "core/services/ServiceLocator.h"

engine::Ref<ProgressSession> GameSessionProgress::For(engine::Ref<GameSession> session) {
    static engine::Static<std::unique_ptr<GameSessionProgress>> adapter;
    if (!session) return {};
    // The adapter is reused while it wraps this same session; a different session replaces it,
    // which destroys the old adapter.
    if (!*adapter || (*adapter)->session.Get() != session.Get() || !(*adapter)->session) {
        *adapter = std::make_unique<GameSessionProgress>(session);
    }
    return adapter->get();
}

void GameSessionProgress::CollectStars(int count, engine::Vec3 from, const std::string& placement, float delay) {
    session->CollectStars(count, from, placement, delay);
}

void GameSessionProgress::UnlockStend(const std::string& id) { Debug::Log("Stand unlocked: " + id); }

engine::Ref<ProgressSession> ProgressSession::Current() {
    if (engine::Ref<ProgressSession> set = *TheCurrent()) return set;
    return GameSessionProgress::For(ServiceLocator<GameSession>::Get());
}
