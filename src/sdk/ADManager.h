#pragma once

#include <functional>
#include <string_view>

#include "sdk/ADParam.h"
#include "sdk/ScreenRect.h"

namespace Qv {

/// The platform's ads. A rewarded video is a full-screen card with a countdown; interstitials, the banner and the
/// native-style ads have no fill unless the settings ask for placeholder cards. Every open and close is recorded.
class ADManager {
public:
    using ResultCallback = std::function<void(ADResult, const ADParam&)>;
    using StartCallback = std::function<void()>;

    static constexpr std::string_view kBanner = "banner";

    /// With a result callback the ad is a rewarded video. A type that is not ready (other than the banner) answers
    /// NotReady at once; otherwise the result comes when the card closes, and the master volume is 0 until then.
    static void OpenAd(std::string_view type, ResultCallback result = {}, StartCallback start = {});
    static bool IsAdReady(std::string_view type);
    /// Opens a native-style ad ("load_msg", "mini_video") over a part of the screen.
    static void OpenYsAd(const sdk::ScreenRect& rect, std::string_view position);
    /// Also ends a pending open of that type, which then counts as not finished.
    static void CloseAd(std::string_view type);
    static bool IsAdBeOpenInLevel(std::string_view type, int level);
};

}  // namespace Qv
