#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "support/Sandbox.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RENDER_TESTS_UNDER_ASAN 1
#endif
#endif

namespace engine {

/// A sandbox with a renderer on an offscreen context; the test is skipped on a machine that cannot make one.
class RenderTest : public testing::Test {
protected:
    /// A camera looking straight down at the origin from 20 up, showing 10 x 10 units.
    static constexpr std::string_view kTopCamera =
        "at: [0, 20, 0]\nturn: [90, 0, 0]\nCamera: {projection: Orthographic, halfHeight: 5, near: 1, far: 40}\n";

    void SetUp() override {
#ifdef RENDER_TESTS_UNDER_ASAN
        // The GL driver keeps allocations until the process ends; each test runs in a process of its own.
        __lsan_disable();
#endif
        std::string why;
        context = OffscreenContext::Create(&why);
        if (!context) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << why;
    }
    void TearDown() override {
        renderer.reset();
        context.reset();
    }

    /// Starts the sandbox with these files and a renderer to draw it.
    Sandbox& Start(const Sandbox::Files& files = {}) {
        sandbox.emplace(files);
        renderer.emplace();
        return *sandbox;
    }
    RgbaImage Render(int side = 64) {
        sandbox->RunFrames(1);
        return renderer->RenderImage(Vec2(float(side)));
    }

    std::optional<Sandbox> sandbox;
    std::unique_ptr<OffscreenContext> context;
    std::optional<Renderer> renderer;
};

/// Colours compare channel by channel.
inline testing::AssertionResult Near(const Color& seen, const Color& wanted, float tolerance) {
    const float most =
        std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
    if (most <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), wanted ("
                                       << wanted.r << ", " << wanted.g << ", " << wanted.b << ")";
}

inline float Brightness(const Color& colour) { return (colour.r + colour.g + colour.b) / 3; }

}  // namespace engine
