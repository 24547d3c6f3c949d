#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "sdk/ScreenRect.h"

namespace sdk {

/// Something the stand-ins put before the player in place of a real ad or platform page: a plain card with a title
/// and a close button. A video card counts down on real time and closes by itself at the end.
struct AdCard {
    NESTED_ENUM(Kind, Video, Interstitial, Banner, NativeAd, MiniVideo, Page, RatePrompt);

    int id = 0;
    Kind kind = Kind::Page;
    /// The ad placement, or the page's name.
    std::string name;
    /// Only videos count down; closing one before its end fails it.
    float secondsLeft = 0;
    /// Where a native ad or mini video is drawn; elsewhere the card covers the screen.
    std::optional<ScreenRect> rect;
    /// Told whether the card ran to its end, once, when it goes.
    std::function<void(bool finished)> onClosed;
    /// A card with a confirm button, such as the platform's exit page, runs this when the player confirms.
    std::function<void()> onConfirmed;
};

}  // namespace sdk
