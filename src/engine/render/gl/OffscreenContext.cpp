/*
 * Sets up an OpenGL ES 3 context with no window, made current on the calling thread over a tiny
 * pbuffer. Create goes from display to configuration, surface and context, and hands each piece to
 * the object as soon as it exists. A failure at a later step therefore only has to return, and the
 * destructor takes down what was made.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <cstring>

namespace engine {

namespace {

/// The renderer draws into framebuffers of its own, so the pbuffer only has to exist for the context to be current.
constexpr EGLint kPbufferSide = 16;

// Finds `name` only as a whole word in a list parted by spaces. Looking for EGL_KHR_image in
// "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by an underscore and passed over,
// and the second counts. A null list has no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

/// A display that needs no window system: the surfaceless platform where there is one, else the default display.
EGLDisplay OpenDisplay() {
    // Asked without a display, this lists what EGL itself offers before one is opened. It is null
    // where EGL cannot answer that, and the default display is used.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) return display;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* why) {
    // The error is read while the message is made, before `made` is destroyed, so the calls that
    // clean up cannot replace it. `why` may be null.
    auto fail = [why](std::string_view step) -> std::unique_ptr<OffscreenContext> {
        if (why) *why = fmt::format("{} failed (EGL error 0x{:x})", step, eglGetError());
        return nullptr;
    };
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) return fail("opening a display");
    if (!eglInitialize(display, nullptr, nullptr)) return fail("eglInitialize");
    // Handed over only once initialised, because the destructor takes a display that is set as one
    // to terminate.
    made->display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("eglBindAPI");

    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES3_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // The call can succeed and still find no match, so the count is checked too.
    if (!eglChooseConfig(display, configWanted, &config, 1, &configCount) || configCount == 0) {
        return fail("choosing a pbuffer configuration");
    }
    const EGLint pbufferSize[] = {EGL_WIDTH, kPbufferSide, EGL_HEIGHT, kPbufferSide, EGL_NONE};
    made->surface = eglCreatePbufferSurface(display, config, pbufferSize);
    if (made->surface == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface");
    const EGLint contextWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    made->context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
    if (made->context == EGL_NO_CONTEXT) return fail("eglCreateContext");
    if (!eglMakeCurrent(display, made->surface, made->surface, made->context)) return fail("eglMakeCurrent");
    return made;
}

OffscreenContext::~OffscreenContext() {
    if (!display) return;
    // The context is let go first, since EGL puts off destroying a context or surface that is
    // still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context) eglDestroyContext(display, context);
    if (surface) eglDestroySurface(display, surface);
    eglTerminate(display);
}

}  // namespace engine
