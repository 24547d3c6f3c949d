#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/Presenter.h"

namespace engine {
class Renderer;
class UiRenderer;
}  // namespace engine

namespace app {

/// What the game shows each frame: the world through the renderer, with the interface over it. The window and the
/// scripted player's pictures both draw through it, so that a picture shows what a player sees. Needs a current
/// OpenGL ES 3.0 context for its whole life, and the application.
class GamePicture : public engine::Presenter {
public:
    GamePicture();
    GamePicture(const GamePicture&) = delete;
    ~GamePicture() override;

    void Draw(engine::Vec2 drawableSize) override;
    /// Draws off screen and writes a PNG; false, with an error logged, when it cannot.
    bool Save(const std::filesystem::path& file, engine::Vec2 size);
    /// Lets the window's frames give up multisampling while they run slow (Renderer::PaceSamples).
    void PaceSamples(bool on);

    /// Of the last picture, over all passes.
    int DrawCalls() const;
    int Triangles() const;

private:
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> interface;
};

}  // namespace app
