#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "sdk/CallLog.h"
#include "sdk/LumKitConfig.h"
#include "sdk/LumKitGameConfig.h"
#include "sdk/PublisherSettings.h"

namespace LumKitInternal {

/// The publisher SDK's manager: it starts over a few frames, then holds the remote game configuration and the
/// localised messages, and records the analytics. Its rewarded video is the platform's, wired in by the game.
class LQManager : public engine::Tracked {
public:
    NESTED_ENUM(State, None, Platform, RemoteConfig, IDFA, Gdpr, Done);

    /// The platform's rewarded video, as the game offers it to this SDK.
    struct RewardedAds {
        std::function<bool(const std::string& place)> isReady;
        /// Calls back with the success flag, and again with nothing when the platform grants a play-again video.
        std::function<void(const std::string& place, std::function<void(bool)> result, std::function<void()> again)>
            show;
    };

    static LQManager& Instance();

    /// Starts the SDK once; it reaches Done some frames later, never inside this call.
    void Initialize(const LumKitConfig& config);
    State GetState() const { return state; }
    const LumKitGameConfig& GameConfig() const { return gameConfig; }
    const sdk::PublisherSettings& Settings() const;

    void UseRewardedAds(RewardedAds ads) { rewardedAds = std::move(ads); }
    bool IsRewardedAvailable(const std::string& place) const;
    void ShowRewarded(const std::string& place, std::function<void(bool)> callback);

    /// Analytics and prompts go no further than the record of calls.
    void Track(std::string_view call, const std::vector<sdk::CallLog::Arg>& args);

    engine::Event<> SecondVideoRewardInvoke;

private:
    void Advance();

    State state = State::None;
    LumKitGameConfig gameConfig;
    RewardedAds rewardedAds;
};

}  // namespace LumKitInternal
