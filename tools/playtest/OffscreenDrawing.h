#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace app {
class GamePicture;
}

namespace engine {
class OffscreenContext;
}

namespace playtest {

/// The game's picture without a window. Opening a context takes a while, so a run makes one only when it draws.
class OffscreenDrawing {
public:
    /// Null, with the reason in `why`, when this machine has no OpenGL ES 3.0.
    static std::unique_ptr<OffscreenDrawing> Open(std::string& why);
    OffscreenDrawing(const OffscreenDrawing&) = delete;
    ~OffscreenDrawing();

    void Draw(engine::Vec2 size);
    /// Frames give up multisampling while they run slow, as the window's do on a software renderer.
    void PaceSamples(bool on);
    /// False, with an error logged, when the file cannot be written.
    bool Save(const std::filesystem::path& file, engine::Vec2 size);

    /// Of the last picture, over all passes.
    int DrawCalls() const;
    int Triangles() const;

private:
    explicit OffscreenDrawing(std::unique_ptr<engine::OffscreenContext> context);

    std::unique_ptr<engine::OffscreenContext> context;
    /// Made once the context is current, and gone before it.
    std::unique_ptr<app::GamePicture> picture;
};

}  // namespace playtest
