#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Static.h"
#include "sdk/ScreenRect.h"

namespace QV {

/// What the platform code needs of the platform's interface root, which fills these in when it starts: the toast,
/// the frames of the native ad and the mini video, and the key that forces the automatic interstitial.
struct PlatformUiPort {
    /// Until the interface sets it, a toast goes to the log.
    static inline engine::Static<std::function<void(const std::string&)>> showTips;
    static inline engine::Static<std::optional<sdk::ScreenRect>> nativeAdRect;
    static inline engine::Static<std::optional<sdk::ScreenRect>> miniVideoRect;
    /// Whether the key that forces the automatic interstitial went down this frame.
    static inline engine::Static<std::function<bool()>> forceAutoInterstitialKey;

    static void ShowTips(const std::string& tips);
    static bool ForceAutoInterstitialKeyDown();
};

}  // namespace QV
