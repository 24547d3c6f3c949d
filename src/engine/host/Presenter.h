#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Draws the frame that the application has just run into the window. The host calls it once a frame, with the
/// context current, and never while the window is minimised.
class Presenter {
public:
    virtual ~Presenter() = default;
    /// The drawable is in pixels, which on a high-density screen are more than the window's size.
    virtual void Draw(Vec2 drawableSize) = 0;
};

}  // namespace engine
