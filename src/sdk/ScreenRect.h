#pragma once

namespace sdk {

/// A part of the screen, in pixels from the lower left corner, where the platform draws an ad of its own.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace sdk
