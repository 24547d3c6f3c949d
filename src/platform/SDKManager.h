/*
 * Gives the game static access to the platform adapter, so callers need no reference to the
 * manager. The manager owns the adapter through a unique_ptr and keeps a second, non-owning
 * pointer of the concrete type for calls outside AbstractSDKPlatform. The handler templates pass
 * registrations on to the adapter's readiness poll and automatic interstitial, and drop them
 * silently when there is no adapter. Subscribers therefore have to register after Init. The
 * package mode is static and can be read at any time, but Init replaces it.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/services/MonoSingleton.h"
#include "engine/assets/Fields.h"
#include "platform/PackageMode.h"
#include "platform/QvSDKPlatform.h"

namespace QV {

/// The one door to the publisher platform. The first one in a scene owns the live adapter, decides the package mode
/// and test mode, and drives the adapter every frame. Calls that need the adapter fail with an error while there is
/// none; the others answer with safe defaults.
class SDKManager : public tzk::MonoSingleton<SDKManager> {
public:
    using Pairs = Platform::QvSDKPlatform::Pairs;

    // Init compares the adapter's channel with these two names. A match overrides the configured
    // package mode and also turns on test mode.
    static constexpr std::string_view kCommonChannel = "common";
    static constexpr std::string_view kSucaiChannel = "sucai";

    void Init() override;
    void OnFrame() override;

    static PackageMode PcgMode() { return *pcgMode; }
    // Changes the mode alone. Test mode is not adjusted with it, as that link is made only in
    // Init.
    static void SetPcgMode(PackageMode mode) { *pcgMode = mode; }
    static bool TestMode();
    static void SetTestMode(bool active);

    static bool IsAdReady(const std::string& type);
    // The second argument picks the overload: a callable without parameters lands here, one taking
    // a bool lands in the form below. A plain nullptr fits both and does not compile.
    static void ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                          std::function<void()> callbackFail);
    static void ShowVideo(const std::string& type, std::function<void(bool)> callback,
                          std::function<void()> secondCallback);
    static void ShowInterstitial(const std::string& type);
    static void ShowInterstitial(const std::string& type, int level);
    static void ShowBanner();
    static void HideBanner();
    static void ApplicationQuit();
    static void OpenPrivacy();
    static void OpenUserAgree();
    static void StartLevelEvents(const std::string& level);
    static void FinishLevelEvents(const std::string& level);
    static void FailLevelEvents(const std::string& level);
    static void CustomEvents(const std::string& eventId, const std::string& label);
    static void CustomEvents(const std::string& key, const Pairs& keyPairs);
    static void CustomVideoEvents(const std::string& label);
    static void HomeEvents();
    static void ShowTips(const std::string& tips);

    /// None, not even an empty text, while there is no live adapter.
    static std::optional<std::string> GetFeedBackInfo();
    static void ShowNativeAd();
    static void HideNativeAd();
    static void ShowMiniVideo();
    static void HideMiniVideo();
    static bool IsMiniVideoShowing();
    static void ShowOppoCenter();
    static bool IsSuppportExit();
    static void OpenExit();
    static std::string GetChannel();
    static bool EqualChannel(const std::vector<std::string>& channels);
    static bool IsChannels(const std::vector<std::string>& channels);
    /// A value the platform does not have throws.
    static std::string GetConfigPultroValue(const std::string& param);
    static bool HasVideoLogo();
    static bool HasPrivacy();
    static bool HasUserAgreement();
    static bool IsMoreGameBtn();
    static void OpenFeedback();
    static void AddServerConfig(const std::string& name, const std::string& config);
    static void StartCountGamingIntTimes(const std::string& type, const std::string& configName, float startTime,
                                         float defaultTime);
    static void StopCountGamingIntTimes();

    // Takes whatever argument forms the event's own Add accepts. Without an adapter the handler is
    // not queued for later, so a call made too early has no effect.
    template <class... Handler>
    static void AddAutoPopupIntInvoke(Handler&&... handler) {
        if (auto* live = Live()) live->AutoInterstitial().AutoInterstitialPopup.Add(std::forward<Handler>(handler)...);
    }
    // Give the same owner and method as when adding. Once the adapter is gone this does nothing,
    // so an owner may still call it during teardown.
    template <class Method>
    static void RemoveAutoPopupIntInvoke(const engine::Tracked* owner, Method method) {
        if (auto* live = Live()) live->AutoInterstitial().AutoInterstitialPopup.Remove(owner, method);
    }
    // Takes an owner and a method, not a bare callable, which gives the matching Remove a pair to
    // find it by.
    template <class Owner, class Method>
    static void AddAutoPopupIntConditionInvoke(Owner* owner, Method method) {
        if (auto* live = Live()) live->AutoInterstitial().AutoIntPopupCondition.Add(owner, method);
    }
    template <class Method>
    static void RemoveAutoPopupIntConditionInvoke(const engine::Tracked* owner, Method method) {
        if (auto* live = Live()) live->AutoInterstitial().AutoIntPopupCondition.Remove(owner, method);
    }
    template <class Owner, class Method>
    static void AddAutoPopupIntCloseInvoke(Owner* owner, Method method) {
        if (auto* live = Live()) live->AutoInterstitial().AutoIntPopupClose.Add(owner, method);
    }
    template <class Method>
    static void RemoveAutoPopupIntCloseInvoke(const engine::Tracked* owner, Method method) {
        if (auto* live = Live()) live->AutoInterstitial().AutoIntPopupClose.Remove(owner, method);
    }

    // False also covers the case without an adapter, so it does not prove that the ad was checked.
    static bool GetAdState(const std::string& adType);
    template <class... Handler>
    static void AddAutoCheckAd(const std::string& adType, Handler&&... callback) {
        // Forwarding keeps temporaries movable on their way through both layers. The adapter adds
        // the current readiness before the handler reaches the poll.
        if (auto* live = Live()) live->AddAutoCheckAd(adType, std::forward<Handler>(callback)...);
    }
    template <class Method>
    static void RemoveAutoCheckAd(const std::string& adType, const engine::Tracked* owner, Method callback,
                                  bool removeAll) {
        if (auto* live = Live()) live->RemoveAutoCheckAd(adType, owner, callback, removeAll);
    }

    /// The live adapter; null while there is none.
    static Platform::QvSDKPlatform* Live();

private:
    /// Throws while there is no adapter: such a call is a mistake in the caller.
    static AbstractSDKPlatform& Adapter();
    void WirePublisherVideos();

    // The only owner of the adapter. Destroying or replacing it leaves qvSDKPlatform dangling, so
    // the two must change together, as they do in Init.
    std::unique_ptr<AbstractSDKPlatform> sdkPlatform;
    Platform::QvSDKPlatform* qvSDKPlatform = nullptr;

    // Static, so it has a value before any manager exists: general, until Init or SetPcgMode
    // changes it.
    static inline engine::Static<PackageMode> pcgMode{PackageMode::general};

    DESIGNER_FIELDS()
};

}  // namespace QV
