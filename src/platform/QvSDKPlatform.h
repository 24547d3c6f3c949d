/*
 * Declares the adapter that SDKManager creates, starts and updates every frame. Overridden calls
 * can go through AbstractSDKPlatform; the rest need the concrete type, so SDKManager keeps a
 * second pointer of that type. Ad readiness and the automatic interstitial are delegated to two
 * member objects, and handlers reach them through this class. Server values, feedback texts and ad
 * rectangles sit in optional members, so a value not yet set differs from an empty one. Work that
 * may wait is declared as tasks running on the adapter's own members, so the adapter has to
 * outlive them.
 */
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "platform/AbstractSDKPlatform.h"
#include "platform/AdReadinessPoll.h"
#include "platform/AutoInterstitialWindow.h"
#include "platform/PackageMode.h"
#include "sdk/ScreenRect.h"

namespace QV::Platform {

/// The live adapter to the platform SDK, and the platform-side rules of the game: the two result forms of rewarded
/// videos and their toasts, simulated ads in test mode, channel and configuration queries with their fallbacks, the
/// feedback table, the server-configuration values, the readiness poll and the automatic interstitial.
class QvSDKPlatform : public AbstractSDKPlatform {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view kFeedbackFile = "streaming/QvSDKConfig.txt";
    static constexpr std::string_view kNativePosition = "load_msg";
    // A string_view does not convert to std::string by itself, so passing a position to a call
    // such as IsAdReady takes an explicit std::string(kMiniVideoPosition).
    static constexpr std::string_view kMiniVideoPosition = "mini_video";
    /// Its store has no mini video.
    static constexpr std::string_view kNoMiniVideoChannel = "google_huawei";

    std::string LoadingEvent() const override { return "app_loading_show"; }
    std::string HomeEvent() const override { return "app_home_show"; }

    void Init() override;
    void SetTestMode(bool active) override;

    bool IsAdReady(const std::string& type) override;
    void ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                   std::function<void()> callbackFail) override;
    /// The callback hears whether the video was watched; `secondCallback` follows a success that may play again.
    void ShowVideo(const std::string& type, std::function<void(bool)> callback, std::function<void()> secondCallback);
    void ShowInterstitial(const std::string& type) override;
    // Not part of the overridden set: SDKManager reaches the form with a level through its
    // concrete pointer and does nothing when that is null.
    void ShowInterstitial(const std::string& type, int level);
    void ShowBanner(const std::string& type) override;
    void CloseAd(const std::string& type) override;

    void StartLevelEvent(const std::string& level) override;
    void FinishLevelEvents(const std::string& level) override;
    void FailLevelEvents(const std::string& level) override;
    void CustomEvents(const std::string& eventId) override;
    void CustomEvents(const std::string& eventId, const std::string& label) override;
    // Being a vector, the pairs keep the caller's order, and a repeated key is not merged.
    void CustomEvents(const std::string& key, const Pairs& keyPairs);

    void ApplicationQuit() override;
    bool HasPrivacy() override;
    bool HasUserAgreement() override;
    void Privacy() override;
    void UserAgreement() override;
    void OpenExit() override;
    void Update() override;

    virtual void ShowNativeAd();
    virtual void ShowNativeAd(const std::string& type, const sdk::ScreenRect& rect);
    virtual void ShowMiniVideo();
    virtual void HideNatvieAd();
    virtual void HideMiniVideo();
    virtual void OpenFeedback();
    virtual bool IsSupportExit();
    virtual bool HasVideoLogo();
    virtual bool IsMoreGameBtn();
    virtual void OpenMoreGame();
    virtual bool IsChannel(const std::string& channel);
    virtual std::string GetChannel();
    /// Throws when the platform has no such value.
    virtual std::string GetConfigPultroValue(const std::string& param);
    virtual std::string GetEmail();
    virtual std::string GetQQ();
    virtual PackageMode GetPackageMode();
    virtual std::string GetFeedbackInfo();
    virtual void AddServerConfig(const std::string& name, const std::string& config);
    virtual void SetServerConfig(engine::OrderedMap<std::string, std::pair<std::string, float>> dic);
    virtual float GetServerConfig(const std::string& key);
    virtual void StartCountGamingIntTimes(const std::string& type, const std::string& configName, float startTime,
                                          float defaultTime);
    virtual void StopCountGamingIntTimes();

    bool EqualChannel(const std::vector<std::string>& channels);
    // Reads the state held by the readiness poll for this type and does not call IsAdReady, so it
    // can differ from a fresh query.
    bool GetAdState(const std::string& adType) const { return readiness.State(adType); }
    template <class... Handler>
    void AddAutoCheckAd(const std::string& adType, Handler&&... callback) {
        // IsAdReady is asked once at registration, which gives the poll a real starting state for
        // the type instead of an assumed one.
        readiness.Add(adType, IsAdReady(adType), std::forward<Handler>(callback)...);
    }
    template <class Method>
    void RemoveAutoCheckAd(const std::string& adType, const engine::Tracked* owner, Method callback, bool removeAll) {
        // Owner and callback together name the handler to remove, so pass the same pair that was
        // registered. The meaning of removeAll is decided by the poll.
        readiness.Remove(adType, owner, callback, removeAll);
    }

    bool IsShowingMiniVideo() const { return isShowingMiniVideo; }
    bool ConfigArrived() const { return getConfigSucc; }
    // Hands out the member itself, not a copy, so handlers added through it stay registered. The
    // reference is valid only as long as this adapter.
    AutoInterstitialWindow& AutoInterstitial() { return autoInterstitial; }

    /// Simulated readiness in test mode.
    static inline engine::Static<bool> isAdReady{true};

private:
    engine::Task<> LoadFeedbackTable();
    engine::Task<> FetchServerConfig();
    // The name is taken by value on purpose: a coroutine keeps its own copy of a value parameter,
    // while a reference could dangle once the caller's string is gone.
    engine::Task<> ApplyServerIntervalWhenArrived(std::string configName);
    engine::Task<> OpenWhenRectKnown(bool miniVideo);
    void ServerConfig_OnFetched(bool success);
    bool HasPage(const std::string& valueName);

    // Empty until a table exists, which is a different state from a table without entries. Check
    // it before dereferencing.
    std::optional<engine::OrderedMap<std::string, std::pair<std::string, float>>> dicServerConfigs;
    std::optional<std::map<std::string, std::string>> dicFeedbackConfigs;
    // An absent key is not the same as a stored false. Looking up with operator[] would insert
    // false and blur the two, so use find where the difference matters.
    std::map<std::string, bool> dicIsChannels;
    std::optional<sdk::ScreenRect> nativeRect;
    std::optional<sdk::ScreenRect> miniVideoRect;
    // The native ad and the mini video each have their own task and rectangle, so the state of one
    // can change without touching the other.
    engine::Task<> showNativeAdCor;
    engine::Task<> showMiniVideoCor;
    AdReadinessPoll readiness;
    AutoInterstitialWindow autoInterstitial;
    bool getConfigSucc = false;
    bool isShowingMiniVideo = false;
};

}  // namespace QV::Platform
