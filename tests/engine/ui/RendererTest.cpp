/*
 * The plate demo is rendered through the real renderer into an off-screen GL surface, and the draw
 * calls and a few pixels are checked. OffscreenContext makes the surface and context and reports
 * through ready whether that worked; without it the test is skipped. The surface is as large as
 * the reference canvas, so canvas units and pixels agree.
 */
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "UiGame.h"
#include "engine/ui/UiRenderer.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// An off-screen GL ES 3 context on the software renderer; none where the machine has no EGL.
class OffscreenContext {
public:
    OffscreenContext() {
        // The final 0 keeps a value that is already set in the environment.
        setenv("EGL_PLATFORM", "surfaceless", 0);
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        // An early return leaves ready false and the remaining handles at their empty values,
        // which the destructor tests before destroying anything.
        if (!eglInitialize(display, nullptr, nullptr)) return;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) return;
        const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, size);
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        ready = context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
    }
    ~OffscreenContext() {
        if (display != EGL_NO_DISPLAY) {
            // A context that is still current is not really destroyed until it is released, so it
            // is unbound first.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
            if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        }
    }

    bool ready = false;

private:
    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's, so it spans every EGL call made here.
    LibraryAllocations driver;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

struct Pixel {
    int r, g, b;
};

}  // namespace

TEST(UiRenderer, DrawsThePlateDemoInOneDrawForItsFewTextures) {
    // Declared first and so destroyed last: the context outlives the game.
    OffscreenContext gl;
    if (!gl.ready) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
    UiGame game;
    engine::Template("ui/PlateDemo").Instantiate();
    game.RunFrames();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    {
        // The inner scope ends the renderer while the context is still current.
        engine::UiRenderer renderer;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw({kWidth, kHeight});
        // background, plate, text, plate, text: three textures, bound at once
        EXPECT_EQ(renderer.DrawCalls(), 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    const auto at = [&](int x, int y) {
        // Row 0 is the bottom one, as glReadPixels delivers it, which matches the canvas's upward
        // y.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return Pixel{p[0], p[1], p[2]};
    };
    const Pixel cream = at(5, 5);
    EXPECT_NEAR(cream.r, 0xFF, 2);
    EXPECT_NEAR(cream.g, 0xF6, 2);
    EXPECT_NEAR(cream.b, 0xE6, 2);
    // the face of the lower plate, near its left end, is green
    const Pixel face = at(270 - 176 + 24, 120 + 40);
    EXPECT_GT(face.g, face.r + 40);
    EXPECT_GT(face.g, face.b + 40);

    if (const char* file = std::getenv("UI_SCREENSHOT")) {
        std::vector<std::uint8_t> rows(pixels.size());
        // Image files start at the top, so the rows are turned over: row 0 is taken from row 959.
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(&rows[static_cast<std::size_t>(y) * kWidth * 4],
                        &pixels[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 4], kWidth * 4);
        }
        // The surface uses the memory of rows without copying it, so rows must live until the
        // surface is freed.
        SDL_Surface* shot =
            SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_ABGR8888);
        IMG_SavePNG(shot, file);
        SDL_FreeSurface(shot);
    }
}
