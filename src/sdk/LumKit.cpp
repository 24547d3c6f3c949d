/*
 * Forwards the game's static calls to the one LQManager, which holds the start-up state, the game
 * configuration and the rewarded video. Tracking calls turn their arguments into the record's
 * types and go into the call log under their own names. Localised texts are filled in here from
 * the settings' messages, and interstitials are answered on the spot without a card.
 */
#include "sdk/LumKit.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "sdk/AdCard.h"
#include "sdk/LQManager.h"
#include "sdk/Publisher.h"

namespace {

using LumKitInternal::LQManager;

void Track(std::string_view call, const std::vector<sdk::CallLog::Arg>& args) {
    LQManager::Instance().Track(call, args);
}

// A string_view does not convert to std::string implicitly, so the record's argument type needs
// this explicit copy.
std::string Text(std::string_view text) { return std::string(text); }

/// A game may ask for the same interstitial on every frame while a condition holds (the idle rule does, until the
/// next touch). Such a run is one request that still stands, and is recorded once, so that an idle hour does not fill
/// the record of calls.
bool IsStandingRequest(std::string_view place) {
    struct Last {
        std::string place;
        // Starts at -2 so that a first request on frame 0 is 2 frames away and cannot pass for a
        // repeat; -1 would be just one frame away.
        std::int64_t frame = -2;
    };
    static engine::Static<Last> last;
    const std::int64_t frame = engine::Time::FrameCount();
    // Requests on frames 10, 11 and 12 are recorded once, at 10, because the stored frame moves
    // along each time. One on frame 14 is recorded again, as 14 - 12 is 2. Only the latest place
    // is remembered, so a request for another place in between also ends the run.
    const bool standing = last->place == place && frame - last->frame == 1;
    *last = {std::string(place), frame};
    return standing;
}

}  // namespace

void LumKit::init(const LumKitConfig& withConfig) {
    engine::Log::Info("@@## Lumkit Init");
    LQManager::Instance().Initialize(withConfig);
}

// Still false right after init, since the later start-up steps are posted.
bool LumKit::isInitialized() { return LQManager::Instance().GetState() == LQManager::State::Done; }

const LumKitGameConfig& LumKit::gameConfig() { return LQManager::Instance().GameConfig(); }

void LumKit::trackAplicationLoaded() { Track("trackAplicationLoaded", {}); }

void LumKit::trackLevelStarted(int level) { Track("trackLevelStarted", {std::int64_t{level}}); }

void LumKit::trackLevelCompleted(int level, int score) {
    Track("trackLevelCompleted", {std::int64_t{level}, std::int64_t{score}});
}

void LumKit::trackTutorialStep(std::string_view tutorial, std::string_view step) {
    Track("trackTutorialStep", {Text(tutorial), Text(step)});
}

void LumKit::trackEvent(std::string_view eventName) { Track("trackEvent", {Text(eventName)}); }

// The trackEvent overloads share one call name in the record; the number of arguments tells them
// apart.
void LumKit::trackEvent(std::string_view eventName, std::string_view eventParam) {
    Track("trackEvent", {Text(eventName), Text(eventParam)});
}

void LumKit::trackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam) {
    Track("trackEvent", {Text(eventName), std::int64_t{eventParam1}, std::int64_t{eventParam2}, Text(eventParam)});
}

void LumKit::trackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam3,
                        std::string_view eventParam4) {
    Track("trackEvent", {Text(eventName), std::int64_t{eventParam1}, std::int64_t{eventParam2}, Text(eventParam3),
                         Text(eventParam4)});
}

void LumKit::trackSoftIncome(int amount, int total, std::string_view place) {
    Track("trackSoftIncome", {std::int64_t{amount}, std::int64_t{total}, Text(place)});
}

void LumKit::trackSoftOutcome(int amount, int total, std::string_view place) {
    Track("trackSoftOutcome", {std::int64_t{amount}, std::int64_t{total}, Text(place)});
}

void LumKit::trackHardIncome(int amount, int total, std::string_view place) {
    Track("trackHardIncome", {std::int64_t{amount}, std::int64_t{total}, Text(place)});
}

void LumKit::trackHardOutcome(int amount, int total, std::string_view place) {
    Track("trackHardOutcome", {std::int64_t{amount}, std::int64_t{total}, Text(place)});
}

void LumKit::trackRewardedOffer(std::string_view place, std::string_view extra) {
    Track("trackRewardedOffer", {Text(place), Text(extra)});
}

bool LumKit::isInterstitialAvailable(std::string_view /*place*/) { return true; }

bool LumKit::showInterstitial(std::string_view place, const std::function<void()>& onCloseCallback) {
    // The check governs the record alone: the close callback runs on a repeated request too.
    if (!IsStandingRequest(place)) Track("showInterstitial", {Text(place)});
    if (onCloseCallback) onCloseCallback();
    return true;
}

bool LumKit::isRewardedAvailable(const std::string& place) { return LQManager::Instance().IsRewardedAvailable(place); }

void LumKit::showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    LQManager::Instance().ShowRewarded(place, std::move(onCloseCallback));
}

void LumKit::showRateAppPopup() {
    Track("showRateAppPopup", {});
    // The card has no callbacks, so the game is not told how the player answered.
    sdk::Publisher::Get().Cards().Open({.kind = sdk::AdCard::Kind::RatePrompt, .name = "rate_app"});
}

void LumKit::revokeGdprConsent() { Track("revokeGdprConsent", {}); }

// Neither yes nor no: callers must handle the empty answer apart from false.
std::optional<bool> LumKit::isGdprApplicable() { return std::nullopt; }

std::string LumKit::getLocalizedString(std::string_view key, std::string_view value0, std::string_view value1,
                                       std::string_view value2, std::string_view value3, std::string_view value4) {
    const auto& messages = LQManager::Instance().Settings().messages;
    const auto it = messages.find(key);
    // A missing key and an empty message look the same to the caller; hasLocalizedMessage tells
    // them apart.
    if (it == messages.end()) return {};
    // Filled by hand in one pass: a remote text is never a format, and a value is never filled in again.
    const std::string_view values[] = {value0, value1, value2, value3, value4};
    const std::string_view message = it->second;
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // A mark is exactly one digit from 0 to 4 between braces, and the length test keeps both
        // look-aheads inside the message. Anything else, such as {5} or {12}, is copied as it
        // stands.
        const bool mark = message[i] == '{' && i + 2 < message.size() && message[i + 2] == '}' &&
                          message[i + 1] >= '0' && message[i + 1] < '0' + std::ssize(values);
        if (!mark) {
            text += message[i];
            continue;
        }
        // The digit is the index: "Lv {0}/{1}" with "3" and "10" gives "Lv 3/10". A mark may occur
        // more than once, and one whose value was not passed vanishes.
        text += values[message[i + 1] - '0'];
        // Skips the digit and the closing brace; the loop's own step passes the opening one.
        i += 2;
    }
    return text;
}

bool LumKit::hasLocalizedMessage(std::string_view key) {
    return LQManager::Instance().Settings().messages.contains(key);
}

void LumKitApp::init() {
    engine::Log::Info("@@## LumKitApp Init");
    LumKitConfig config;
    // Only the key is set here; the other fields keep their defaults. The publisher's settings
    // must be in place before this call.
    config.appKey = sdk::Publisher::Get().Settings().appKey;
    LumKit::init(config);
}
