#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/LumKitConfig.h"
#include "sdk/LumKitGameConfig.h"

/// The publisher SDK as the game calls it: analytics, the remote game configuration, localised texts, the rate-app
/// prompt and consent. Its interstitials show nothing; its rewarded video is the platform's.
class LumKit {
public:
    static void init(const LumKitConfig& withConfig);
    static bool isInitialized();
    static const LumKitGameConfig& gameConfig();

    static void trackAplicationLoaded();
    static void trackLevelStarted(int level);
    static void trackLevelCompleted(int level, int score);
    static void trackTutorialStep(std::string_view tutorial, std::string_view step);
    static void trackEvent(std::string_view eventName);
    static void trackEvent(std::string_view eventName, std::string_view eventParam);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2, std::string_view eventParam3,
                           std::string_view eventParam4);
    static void trackSoftIncome(int amount, int total, std::string_view place);
    static void trackSoftOutcome(int amount, int total, std::string_view place);
    static void trackHardIncome(int amount, int total, std::string_view place);
    static void trackHardOutcome(int amount, int total, std::string_view place);
    static void trackRewardedOffer(std::string_view place, std::string_view extra);

    static bool isInterstitialAvailable(std::string_view place);
    /// Calls `onCloseCallback` at once. The same request again on the next frame is one that still stands, and is
    /// not recorded again.
    static bool showInterstitial(std::string_view place, const std::function<void()>& onCloseCallback = {});
    static bool isRewardedAvailable(const std::string& place);
    /// The callback hears whether the video was watched to its end.
    static void showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    static void showRateAppPopup();
    static void revokeGdprConsent();
    static std::optional<bool> isGdprApplicable();

    /// The message with {0} to {4} replaced by the values; empty for a key that is not there.
    static std::string getLocalizedString(std::string_view key, std::string_view value0 = {},
                                          std::string_view value1 = {}, std::string_view value2 = {},
                                          std::string_view value3 = {}, std::string_view value4 = {});
    static bool hasLocalizedMessage(std::string_view key);
    static LumKitLanguage getCurrentLanguage() { return LumKitLanguage::ChineseSimplified; }
};

/// Starts the publisher SDK before the first scene, with the application's key.
class LumKitApp {
public:
    static void init();
};
