/*
 * Starts the platform adapter and passes the game's static calls on to it. Calls take one of two
 * routes: Adapter throws when there is no adapter, while Live returns null and lets the caller
 * skip the work or give a default. Init has to run first, since it creates the adapter, settles
 * the package mode and hooks rewarded videos into LQManager. From then on OnFrame keeps the
 * adapter running. Which route a method uses decides how it behaves during start-up and shutdown,
 * so keep that in mind when adding one.
 */
#include "platform/SDKManager.h"

#include <stdexcept>

#include "engine/scene/Object.h"
#include "platform/PlatformUiPort.h"
#include "sdk/LQManager.h"

namespace QV {

// The order matters: the adapter must be started before it is asked for its mode and channel, and
// the mode must be final before test mode is decided. A configured general mode with channel
// "sucai", for example, ends as sucai with test mode on. Any mode set earlier through SetPcgMode
// is overwritten here.
void SDKManager::Init() {
    GetObject().KeepAcrossScenes();
    auto live = std::make_unique<Platform::QvSDKPlatform>();
    // Taken before the move below, which empties `live`. Moving a unique_ptr does not relocate the
    // object, so this pointer stays valid as long as sdkPlatform owns the adapter.
    qvSDKPlatform = live.get();
    sdkPlatform = std::move(live);
    sdkPlatform->Init();

    *pcgMode = qvSDKPlatform->GetPackageMode();
    // The store channel wins over the configured mode.
    const std::string channel = qvSDKPlatform->GetChannel();
    if (channel == kCommonChannel) *pcgMode = PackageMode::common;
    if (channel == kSucaiChannel) *pcgMode = PackageMode::sucai;
    // Test mode is only switched on here, never off, so other modes keep whatever the adapter has
    // set itself.
    if (*pcgMode == PackageMode::common || *pcgMode == PackageMode::sucai) sdkPlatform->SetTestMode(true);
    WirePublisherVideos();
}

// The handlers capture nothing and look up the adapter on each call, so they hold no pointer that
// could outlive the manager. The readiness check tests Live first because IsAdReady would
// otherwise throw.
void SDKManager::WirePublisherVideos() {
    LumKitInternal::LQManager::Instance().UseRewardedAds({
        .isReady = [](const std::string& place) { return Live() && IsAdReady(place); },
        .show =
            [](const std::string& place, std::function<void(bool)> result, std::function<void()> again) {
                // The ShowVideo overload called below drops its callbacks silently without an
                // adapter. Answering false here means the waiting side still gets its result;
                // `again` is not called in that case.
                if (!Live()) {
                    if (result) result(false);
                    return;
                }
                ShowVideo(place, std::move(result), std::move(again));
            },
    });
}

// The check covers frames that arrive before Init has created the adapter.
void SDKManager::OnFrame() {
    if (sdkPlatform) sdkPlatform->Update();
}

// Null both without a manager and with a manager whose Init has not yet created the adapter. The
// pointer is borrowed from the manager, so fetch it anew for each use instead of storing it.
Platform::QvSDKPlatform* SDKManager::Live() {
    const engine::Ref<SDKManager> instance = Instance();
    return instance ? instance->qvSDKPlatform : nullptr;
}

AbstractSDKPlatform& SDKManager::Adapter() {
    const engine::Ref<SDKManager> instance = Instance();
    if (!instance || !instance->sdkPlatform) throw std::logic_error("The platform was asked before it started");
    return *instance->sdkPlatform;
}

bool SDKManager::TestMode() { return Adapter().TestMode(); }

void SDKManager::SetTestMode(bool active) { Adapter().SetTestMode(active); }

bool SDKManager::IsAdReady(const std::string& type) { return Adapter().IsAdReady(type); }

void SDKManager::ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                           std::function<void()> callbackFail) {
    Adapter().ShowVideo(type, std::move(callbackSucc), std::move(callbackFail));
}

// Without an adapter neither callback is called, so a caller that waits for an answer must check
// Live beforehand.
void SDKManager::ShowVideo(const std::string& type, std::function<void(bool)> callback,
                           std::function<void()> secondCallback) {
    if (auto* live = Live()) live->ShowVideo(type, std::move(callback), std::move(secondCallback));
}

void SDKManager::ShowInterstitial(const std::string& type) { Adapter().ShowInterstitial(type); }

void SDKManager::ShowInterstitial(const std::string& type, int level) {
    if (auto* live = Live()) live->ShowInterstitial(type, level);
}

void SDKManager::ShowBanner() { Adapter().ShowBanner(""); }

void SDKManager::HideBanner() { Adapter().CloseAd("banner"); }

void SDKManager::ApplicationQuit() { Adapter().ApplicationQuit(); }

void SDKManager::OpenPrivacy() { Adapter().Privacy(); }

void SDKManager::OpenUserAgree() { Adapter().UserAgreement(); }

void SDKManager::StartLevelEvents(const std::string& level) { Adapter().StartLevelEvent(level); }

void SDKManager::FinishLevelEvents(const std::string& level) { Adapter().FinishLevelEvents(level); }

void SDKManager::FailLevelEvents(const std::string& level) { Adapter().FailLevelEvents(level); }

void SDKManager::CustomEvents(const std::string& eventId, const std::string& label) {
    // An empty label selects the form without one, so the adapter is not handed a blank label.
    if (label.empty())
        Adapter().CustomEvents(eventId);
    else
        Adapter().CustomEvents(eventId, label);
}

void SDKManager::CustomEvents(const std::string& key, const Pairs& keyPairs) {
    if (auto* live = Live()) live->CustomEvents(key, keyPairs);
}

// Goes straight to the form with a label, so an empty label is passed on here, unlike in
// CustomEvents.
void SDKManager::CustomVideoEvents(const std::string& label) { Adapter().CustomEvents("ad_video_ready", label); }

void SDKManager::HomeEvents() { Adapter().HomeEvents(); }

// Needs no adapter, as the text goes directly to the UI port.
void SDKManager::ShowTips(const std::string& tips) { PlatformUiPort::ShowTips(tips); }

std::optional<std::string> SDKManager::GetFeedBackInfo() {
    if (auto* live = Live()) return live->GetFeedbackInfo();
    return std::nullopt;
}

void SDKManager::ShowNativeAd() {
    if (auto* live = Live()) live->ShowNativeAd();
}

void SDKManager::HideNativeAd() {
    if (auto* live = Live()) live->HideNatvieAd();
}

void SDKManager::ShowMiniVideo() {
    if (auto* live = Live()) live->ShowMiniVideo();
}

void SDKManager::HideMiniVideo() {
    if (auto* live = Live()) live->HideMiniVideo();
}

bool SDKManager::IsMiniVideoShowing() { return Live() && Live()->IsShowingMiniVideo(); }

void SDKManager::ShowOppoCenter() {
    if (auto* live = Live()) live->OpenMoreGame();
}

bool SDKManager::IsSuppportExit() { return Live() && Live()->IsSupportExit(); }

void SDKManager::OpenExit() {
    if (auto* live = Live()) live->OpenExit();
}

std::string SDKManager::GetChannel() { return Live() ? Live()->GetChannel() : std::string(); }

// Compares the channel name exactly, including case: "common" matches {"sucai", "common"} but not
// {"Common"}. IsChannels differs in that the adapter judges each name itself.
bool SDKManager::EqualChannel(const std::vector<std::string>& channels) {
    return std::ranges::find(channels, GetChannel()) != channels.end();
}

// The pointer is fetched once and shared by all the checks, which stop at the first match. An
// empty list gives false.
bool SDKManager::IsChannels(const std::vector<std::string>& channels) {
    auto* live = Live();
    return live && std::ranges::any_of(channels, [live](const std::string& name) { return live->IsChannel(name); });
}

std::string SDKManager::GetConfigPultroValue(const std::string& param) {
    return Live() ? Live()->GetConfigPultroValue(param) : std::string();
}

// Answers true without an adapter, whereas most yes-or-no queries here fall back to false.
bool SDKManager::HasVideoLogo() { return !Live() || Live()->HasVideoLogo(); }

// True only when there is no manager at all. With a manager that has no adapter yet, Adapter
// throws, and HasUserAgreement works the same way.
bool SDKManager::HasPrivacy() { return !Instance() || Adapter().HasPrivacy(); }

bool SDKManager::HasUserAgreement() { return !Instance() || Adapter().HasUserAgreement(); }

bool SDKManager::IsMoreGameBtn() { return Live() && Live()->IsMoreGameBtn(); }

void SDKManager::OpenFeedback() {
    if (auto* live = Live()) live->OpenFeedback();
}

void SDKManager::AddServerConfig(const std::string& name, const std::string& config) {
    if (auto* live = Live()) live->AddServerConfig(name, config);
}

void SDKManager::StartCountGamingIntTimes(const std::string& type, const std::string& configName, float startTime,
                                          float defaultTime) {
    if (auto* live = Live()) live->StartCountGamingIntTimes(type, configName, startTime, defaultTime);
}

void SDKManager::StopCountGamingIntTimes() {
    if (auto* live = Live()) live->StopCountGamingIntTimes();
}

bool SDKManager::GetAdState(const std::string& adType) { return Live() && Live()->GetAdState(adType); }

}  // namespace QV
