/*
 * Runs the SDK's start-up as a chain of posted steps and passes rewarded videos on to the
 * functions the game wired in. Initialize takes the first step itself; each step then posts the
 * next until Done.
 */
#include "sdk/LQManager.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "sdk/Publisher.h"

namespace LumKitInternal {

LQManager& LQManager::Instance() { return engine::Service<LQManager>(); }

const sdk::PublisherSettings& LQManager::Settings() const { return sdk::Publisher::Get().Settings(); }

void LQManager::Initialize(const LumKitConfig& /*config*/) {
    // The first call leaves None before it returns, so a second one is refused even while start-up
    // is still running.
    if (state != State::None) {
        engine::Log::Error("The publisher SDK was started twice; the second start is ignored");
        return;
    }
    Advance();
}

void LQManager::Advance() {
    // Relies on the order of the enum. Initialize reaches Platform at once, and four posted steps
    // lead through RemoteConfig, IDFA and Gdpr to Done.
    state = static_cast<State>(static_cast<int>(state) + 1);
    // Until this step GameConfig() returns a default-built configuration.
    if (state == State::RemoteConfig) gameConfig = LumKitGameConfig::FromJson(Settings().gameSettings);
    // One step a frame, as the real start-up spreads over several answers.
    if (state != State::Done) sdk::Publisher::Get().Post([this] { Advance(); });
}

bool LQManager::IsRewardedAvailable(const std::string& place) const {
    return rewardedAds.isReady && rewardedAds.isReady(place);
}

void LQManager::ShowRewarded(const std::string& place, std::function<void(bool)> callback) {
    if (!rewardedAds.show) {
        engine::Log::Error("A rewarded video was asked for before the platform was ready");
        if (callback) sdk::Publisher::Get().Post([callback] { callback(false); });
        return;
    }
    // The play-again callback can come long after this call, so it checks that the manager still
    // lives before raising the event.
    const engine::Lifeline self = GetLifeline();
    rewardedAds.show(
        place,
        [callback = std::move(callback)](bool success) {
            if (callback) callback(success);
        },
        [this, self] {
            if (self.IsAlive()) SecondVideoRewardInvoke();
        });
}

void LQManager::Track(std::string_view call, const std::vector<sdk::CallLog::Arg>& args) {
    sdk::Publisher::Get().Calls().Record(call, args);
}

}  // namespace LumKitInternal
