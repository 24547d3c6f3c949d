/*
 * Connects the game to the SDK's managers for ads, statistics, pages and remote settings, and puts
 * a simulated answer in place of real ads in test mode. Init starts two tasks that outlast it: one
 * reads the feedback table, the other waits for server configuration names and then requests their
 * values. Fetched values can also set the interval of the automatic interstitial, which Update
 * drives together with the readiness poll. Native ads and mini videos open only once the interface
 * has published their frames.
 */
#include "platform/QvSDKPlatform.h"

#include <charconv>

#include "core/debug/Debug.h"
#include "engine/assets/Asset.h"
#include "engine/async/Wait.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "platform/PlatformUiPort.h"
#include "sdk/ADManager.h"
#include "sdk/CoreManager.h"
#include "sdk/PayManager.h"
#include "sdk/TjManager.h"
#include "sdk/ToolManager.h"

namespace QV::Platform {

namespace {

constexpr std::string_view kNotLoaded = "广告未加载";
constexpr std::string_view kNotFinished = "播放未完成";
constexpr std::string_view kLevelPrefix = "L_";
/// Fires the automatic interstitial at once, for trying it out.
constexpr engine::Key kForceAutoInterstitialKey = engine::Key::M;

// Callers may leave a callback empty; calling an empty std::function would throw
// std::bad_function_call.
void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

void Call(const std::function<void(bool)>& callback, bool value) {
    if (callback) callback(value);
}

void Toast(std::string_view text) { PlatformUiPort::ShowTips(std::string(text)); }

/// The whole text as a decimal number, or none.
std::optional<float> ParseFloat(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12.5" gives 12.5, while "12.5s", " 12" and an
    // empty text give none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The first line's items "channel_text", separated by '|'. A faulty item ends the table where it stands.
void ParseFeedbackTable(std::string_view text, std::map<std::string, std::string>& table) {
    const std::string_view line = text.substr(0, text.find('\r'));
    std::size_t start = 0;
    // With "a_x|b_y" the items start at 0 and 4, then start becomes 8, past the length 7, and the
    // loop ends. The <= also visits an empty item after a closing '|', which counts as faulty.
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find('|', start), line.size());
        const std::string_view item = line.substr(start, end - start);
        const std::size_t mark = item.find('_');
        if (mark == std::string_view::npos) {
            Debug::LogError(
                fmt::format("{}: an item has no '_'; the items after it are left out", QvSDKPlatform::kFeedbackFile));
            return;
        }
        // The text stops at a second '_', so "a_x_y" stores "x" for channel "a".
        const std::string_view rest = item.substr(mark + 1);
        const auto [at, added] =
            table.emplace(std::string(item.substr(0, mark)), std::string(rest.substr(0, rest.find('_'))));
        if (!added) {
            Debug::LogError(fmt::format("{}: a channel is named twice; the items after it are left out",
                                        QvSDKPlatform::kFeedbackFile));
            return;
        }
        start = end + 1;
    }
}

}  // namespace

// Neither task is awaited, so Init returns before the feedback table or the server values are
// there.
void QvSDKPlatform::Init() {
    LoadingEvents();
    LoadFeedbackTable();
    FetchServerConfig();
    SetAdDebugEnable(false);
}

// The ads are closed before the base class sets the flag, because in test mode the three closing
// calls no longer reach the SDK and a real ad would stay on screen.
void QvSDKPlatform::SetTestMode(bool active) {
    if (active) {
        HideMiniVideo();
        HideNatvieAd();
        CloseAd(std::string(Qv::ADManager::kBanner));
    }
    AbstractSDKPlatform::SetTestMode(active);
}

bool QvSDKPlatform::IsAdReady(const std::string& type) {
    const bool ready = testMode ? *isAdReady : Qv::ADManager::IsAdReady(type);
    if (adDebugEnable) Debug::Log(fmt::format("@@##IsAdReady {} {}", type, ready));
    return ready;
}

// In test mode the callback runs before this returns; otherwise the SDK's answer triggers it.
// Every result other than Success counts as a failure.
void QvSDKPlatform::ShowVideo(const std::string& type, std::function<void()> callbackSucc,
                              std::function<void()> callbackFail) {
    if (adDebugEnable) Debug::Log("@@##ShowVideo " + type);
    if (testMode) {
        if (*isAdReady) return Call(callbackSucc);
        Call(callbackFail);
        return Toast(kNotLoaded);
    }
    Qv::ADManager::OpenAd(type, [callbackSucc = std::move(callbackSucc), callbackFail = std::move(callbackFail)](
                                    Qv::ADResult result, const Qv::ADParam&) {
        Call(result == Qv::ADResult::Success ? callbackSucc : callbackFail);
    });
}

// The first callback gets the outcome in each case. The second follows only a success, and with
// real ads only if the SDK also reports a repeat play; test mode runs both.
void QvSDKPlatform::ShowVideo(const std::string& type, std::function<void(bool)> callback,
                              std::function<void()> secondCallback) {
    if (adDebugEnable) Debug::Log("@@##ShowVideo " + type);
    if (testMode) {
        if (!*isAdReady) {
            Call(callback, false);
            return Toast(kNotLoaded);
        }
        Call(callback, true);
        return Call(secondCallback);
    }
    Qv::ADManager::OpenAd(type, [callback = std::move(callback), secondCallback = std::move(secondCallback)](
                                    Qv::ADResult result, const Qv::ADParam& param) {
        Call(callback, result == Qv::ADResult::Success);
        if (result == Qv::ADResult::Success && param.GetIsPlayAgain())
            Call(secondCallback);
        else if (result == Qv::ADResult::Failed)
            Toast(kNotFinished);
        else if (result == Qv::ADResult::NotReady)
            Toast(kNotLoaded);
    });
}

void QvSDKPlatform::ShowInterstitial(const std::string& type) {
    if (adDebugEnable) Debug::Log("@@##ShowInterstitial " + type);
    if (!testMode) Qv::ADManager::OpenAd(type);
}

// The SDK decides whether this ad type is open at the given level; if not, nothing is shown or
// logged.
void QvSDKPlatform::ShowInterstitial(const std::string& type, int level) {
    if (!testMode && Qv::ADManager::IsAdBeOpenInLevel(type, level)) ShowInterstitial(type);
}

// The type only reaches the log; the banner opened is always the SDK's kBanner.
void QvSDKPlatform::ShowBanner(const std::string& type) {
    if (adDebugEnable) Debug::Log("@@##ShowBanner " + type);
    if (!testMode) Qv::ADManager::OpenAd(Qv::ADManager::kBanner);
}

void QvSDKPlatform::CloseAd(const std::string& type) {
    if (adDebugEnable) Debug::Log("@@##CloseAd " + type);
    if (!testMode) Qv::ADManager::CloseAd(type);
}

void QvSDKPlatform::ShowNativeAd() {
    if (testMode) return;
    if (adDebugEnable) Debug::Log("@@##ShowNativeAd");
    if (nativeRect) return Qv::ADManager::OpenYsAd(*nativeRect, kNativePosition);
    // Drops an earlier wait, so that repeated calls do not each open the ad when the frame
    // arrives.
    showNativeAdCor.Stop();
    showNativeAdCor = OpenWhenRectKnown(false);
}

void QvSDKPlatform::ShowNativeAd(const std::string& type, const sdk::ScreenRect& rect) {
    if (testMode) return;
    if (adDebugEnable) Debug::Log("@@##ShowNativeAd " + type);
    Qv::ADManager::OpenYsAd(rect, type);
}

void QvSDKPlatform::HideNatvieAd() {
    if (testMode) return;
    // Ends a pending wait first; otherwise the ad could still open after it was hidden.
    showNativeAdCor.Stop();
    Qv::ADManager::CloseAd(kNativePosition);
}

void QvSDKPlatform::ShowMiniVideo() {
    if (testMode || GetChannel() == kNoMiniVideoChannel) return;
    if (adDebugEnable) Debug::Log("@@##ShowMiniVideo");
    if (!miniVideoRect) {
        showMiniVideoCor.Stop();
        showMiniVideoCor = OpenWhenRectKnown(true);
        return;
    }
    Qv::ADManager::OpenYsAd(*miniVideoRect, kMiniVideoPosition);
    // Set only where the ad is really opened, here or at the end of OpenWhenRectKnown, not while
    // the frame is still awaited.
    isShowingMiniVideo = true;
}

void QvSDKPlatform::HideMiniVideo() {
    if (testMode || GetChannel() == kNoMiniVideoChannel) return;
    showMiniVideoCor.Stop();
    Qv::ADManager::CloseAd(kMiniVideoPosition);
    isShowingMiniVideo = false;
}

// Waits for the interface to fill in the frame, copies it into the adapter and opens the ad. Later
// calls find the copy and open at once.
engine::Task<> QvSDKPlatform::OpenWhenRectKnown(bool miniVideo) {
    auto& source = miniVideo ? *PlatformUiPort::miniVideoRect : *PlatformUiPort::nativeAdRect;
    co_await engine::Until([&source] { return source.has_value(); });
    // Kept for the adapter's life: the frame does not move once laid out.
    auto& rect = miniVideo ? miniVideoRect : nativeRect;
    rect = source;
    Qv::ADManager::OpenYsAd(*rect, miniVideo ? kMiniVideoPosition : kNativePosition);
    if (miniVideo) isShowingMiniVideo = true;
}

// Levels are reported under a prefix, so level "12" becomes "L_12"; the finish and fail calls use
// the same form, which keeps the three matched.
void QvSDKPlatform::StartLevelEvent(const std::string& level) {
    Qv::TjManager::StartLevel(std::string(kLevelPrefix) + level);
}

void QvSDKPlatform::FinishLevelEvents(const std::string& level) {
    Qv::TjManager::FinishLevel(std::string(kLevelPrefix) + level, "");
}

void QvSDKPlatform::FailLevelEvents(const std::string& level) {
    Qv::TjManager::FailLevel(std::string(kLevelPrefix) + level, "");
}

void QvSDKPlatform::CustomEvents(const std::string& eventId) { Qv::TjManager::TJCustomEvent(eventId); }

void QvSDKPlatform::CustomEvents(const std::string& eventId, const std::string& label) {
    Qv::TjManager::TJCustomEvent(eventId, label);
}

// Sends the pairs in their given order with repeated names removed: a=1, b=2, a=3 goes out as a=1,
// b=2.
void QvSDKPlatform::CustomEvents(const std::string& key, const Pairs& keyPairs) {
    Pairs values;
    for (const auto& [name, value] : keyPairs) {
        if (std::ranges::any_of(values, [&](const auto& pair) { return pair.first == name; })) {
            Debug::LogError(fmt::format("Custom event {} names \"{}\" twice; the second is left out", key, name));
            continue;
        }
        if (adDebugEnable) Debug::Log(fmt::format("CustomEvent:{} : {} - {}", key, name, value));
        values.emplace_back(name, value);
    }
    Qv::TjManager::TJCustomEvent(key, values);
}

void QvSDKPlatform::ApplicationQuit() { Qv::ToolManager::ApplicationExit(); }

// Only the value "0" hides a page; other texts, even an empty one, show it. If the lookup throws,
// the channel decides instead.
bool QvSDKPlatform::HasPage(const std::string& valueName) {
    try {
        return GetConfigPultroValue(valueName) != "0";
    } catch (const std::exception&) {
        return GetChannel() != kNoMiniVideoChannel;
    }
}

bool QvSDKPlatform::HasPrivacy() { return HasPage("Privacy"); }

bool QvSDKPlatform::HasUserAgreement() { return HasPage("UserAgree"); }

void QvSDKPlatform::Privacy() {
    Debug::Log("Open Privacy");
    Qv::CoreManager::OpenPrivacyPolicy();
}

void QvSDKPlatform::UserAgreement() {
    Debug::Log("Open UserAgreement");
    Qv::CoreManager::OpenUserAgreementByWeb();
}

void QvSDKPlatform::OpenFeedback() { Qv::CoreManager::OpenFeedback(); }

void QvSDKPlatform::OpenExit() { Qv::PayManager::OpenExitGame(); }

bool QvSDKPlatform::IsSupportExit() { return Qv::PayManager::IsSupportExit(); }

bool QvSDKPlatform::IsMoreGameBtn() { return Qv::PayManager::IsMoreGameBtn(); }

void QvSDKPlatform::OpenMoreGame() { Qv::PayManager::OpenMoreGame(); }

bool QvSDKPlatform::HasVideoLogo() { return Qv::CoreManager::GetCustomSwitch("vlogo") != "0"; }

std::string QvSDKPlatform::GetChannel() { return Qv::CoreManager::GetChannel(); }

// Matches part of the channel name, so "ab" fits "xaby", and also requires the SDK's own exit
// support. The answer is remembered, and later calls for the same name do not ask the SDK again.
bool QvSDKPlatform::IsChannel(const std::string& channel) {
    if (const auto it = dicIsChannels.find(channel); it != dicIsChannels.end()) return it->second;
    const bool answer = GetChannel().find(channel) != std::string::npos && IsSupportExit();
    dicIsChannels.emplace(channel, answer);
    return answer;
}

// Compares whole names, unlike IsChannel.
bool QvSDKPlatform::EqualChannel(const std::vector<std::string>& channels) {
    return std::ranges::find(channels, GetChannel()) != channels.end();
}

std::string QvSDKPlatform::GetConfigPultroValue(const std::string& param) {
    return Qv::CoreManager::getConfigPultroValue(param);
}

std::string QvSDKPlatform::GetEmail() { return GetConfigPultroValue("Email"); }

std::string QvSDKPlatform::GetQQ() { return GetConfigPultroValue("QQ"); }

// Maps "1", "2" and "3" to their modes; other values, and a lookup that throws, end as general.
PackageMode QvSDKPlatform::GetPackageMode() {
    try {
        const std::string value = GetConfigPultroValue("PackageMode");
        Debug::Log("@@## PackageMode " + value);
        if (value == "1") return PackageMode::common;
        if (value == "2") return PackageMode::sucai;
        if (value == "3") return PackageMode::cheat;
    } catch (const std::exception& error) {
        // A platform without the value is an ordinary build.
        Debug::Log(fmt::format("@@## PackageMode unknown: {}", error.what()));
    }
    return PackageMode::general;
}

// The platform's own value comes first. If the lookup throws, the channel's entry in the table is
// used, or an empty text while the table is not loaded or lacks the channel.
std::string QvSDKPlatform::GetFeedbackInfo() {
    try {
        return GetConfigPultroValue("Feedback");
    } catch (const std::exception&) {
        if (!dicFeedbackConfigs) return {};
        const auto it = dicFeedbackConfigs->find(GetChannel());
        return it == dicFeedbackConfigs->end() ? std::string() : it->second;
    }
}

engine::Task<> QvSDKPlatform::LoadFeedbackTable() {
    // The file arrives like a download, on a later frame.
    co_await engine::NextFrame();
    const auto text = engine::AssetFiles::ReadText(kFeedbackFile);
    if (!text) {
        Debug::LogError(fmt::format("{} cannot be read", kFeedbackFile));
        co_return;
    }
    // Created only after a successful read. If parsing stops at a faulty item, the entries before
    // it stay usable.
    dicFeedbackConfigs.emplace();
    ParseFeedbackTable(*text, *dicFeedbackConfigs);
}

// Pairs a local name with the server's key and a value of 0 until the fetch. The first call
// creates the table, which is what FetchServerConfig waits for; names added before the answer
// arrives are filled with the rest.
void QvSDKPlatform::AddServerConfig(const std::string& name, const std::string& config) {
    if (!dicServerConfigs) dicServerConfigs.emplace();
    if (dicServerConfigs->contains(name)) {
        Debug::LogError(fmt::format("Server configuration \"{}\" was added twice; the first stands", name));
        return;
    }
    (*dicServerConfigs)[name] = {config, 0.0f};
}

// Replaces the whole table, including values already fetched, and also releases the waiting fetch.
void QvSDKPlatform::SetServerConfig(engine::OrderedMap<std::string, std::pair<std::string, float>> dic) {
    dicServerConfigs = std::move(dic);
}

// A result of 0 can mean an unknown name, a value not yet fetched or a real 0; only the unknown
// name is logged.
float QvSDKPlatform::GetServerConfig(const std::string& key) {
    const auto* entry = dicServerConfigs ? dicServerConfigs->Find(key) : nullptr;
    if (!entry) {
        Debug::LogError(fmt::format("No server configuration \"{}\" was added", key));
        return 0;
    }
    return entry->second;
}

engine::Task<> QvSDKPlatform::FetchServerConfig() {
    co_await engine::Until([this] { return dicServerConfigs.has_value(); });
    // The SDK keeps the callback and may call it after this adapter is gone, so the lifeline is
    // checked before `this` is used. The callback is set before the request, so that the answer
    // finds it in place.
    const engine::Lifeline self = GetLifeline();
    Qv::CoreManager::SetOnNewConfigFectched([this, self](bool success) {
        if (self.IsAlive()) ServerConfig_OnFetched(success);
    });
    Qv::CoreManager::InitGameConfig(1);
}

// A failed download leaves getConfigSucc unset, so tasks waiting for it keep waiting and the
// default interval stays in use.
void QvSDKPlatform::ServerConfig_OnFetched(bool success) {
    if (!success) {
        Debug::LogError("@@## server download error False");
        return;
    }
    for (auto& [name, entry] : *dicServerConfigs) {
        const std::string value = Qv::CoreManager::GetConfigValue(entry.first);
        Debug::Log("@@## SetOnNewConfigFectched " + value);
        // A text that is not a number leaves the earlier value, which is 0 for a name from
        // AddServerConfig.
        if (const auto number = ParseFloat(value)) entry.second = *number;
    }
    // Set after the loop, so that whoever waits for it finds the values filled in.
    getConfigSucc = true;
}

void QvSDKPlatform::StartCountGamingIntTimes(const std::string& type, const std::string& configName, float startTime,
                                             float defaultTime) {
    autoInterstitial.Start(type, startTime, defaultTime, engine::Time::Now());
    ApplyServerIntervalWhenArrived(configName);
}

// Takes the name by value because the task outlives the caller's argument. Started at 100 with a
// start time of 60, the interstitial is due at 160; if the server's 120 arrives at 130, it moves
// to 250.
engine::Task<> QvSDKPlatform::ApplyServerIntervalWhenArrived(std::string configName) {
    co_await engine::Until([this] { return getConfigSucc; });
    // Checked first because GetServerConfig answers 0 for an unknown name, and an interval of 0
    // would switch the window off.
    if (!dicServerConfigs->contains(configName)) {
        Debug::LogError(fmt::format("No server configuration \"{}\"; the default interval stands", configName));
        co_return;
    }
    autoInterstitial.ApplyServerInterval(GetServerConfig(configName), engine::Time::Now());
}

// A server interval that arrives later is still stored but does not start the counting again.
void QvSDKPlatform::StopCountGamingIntTimes() { autoInterstitial.Stop(); }

// Expects a call each frame, since the poll adds up frame times. It asks through IsAdReady, so in
// test mode the handlers follow the simulated answer.
void QvSDKPlatform::Update() {
    autoInterstitial.Tick(engine::Time::Now(), engine::Input::KeyPressed(kForceAutoInterstitialKey));
    readiness.Tick(engine::Time::Delta(), [this](const std::string& type) { return IsAdReady(type); });
}

}  // namespace QV::Platform
