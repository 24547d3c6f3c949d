#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Static.h"
#include "sdk/ScreenRect.h"

namespace QV {

/// What the platform code needs of the platform's interface root, which fills these in when it starts: the toast,
/// and the frames of the native ad and the mini video.
struct PlatformUiPort {
    /// Until the interface sets it, a toast goes to the log.
    static inline engine::Static<std::function<void(const std::string&)>> showTips;
    static inline engine::Static<std::optional<sdk::ScreenRect>> nativeAdRect;
    static inline engine::Static<std::optional<sdk::ScreenRect>> miniVideoRect;

    static void ShowTips(const std::string& tips);
};

}  // namespace QV
