#include "app/GamePicture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace app {

GamePicture::GamePicture()
    : renderer(std::make_unique<engine::Renderer>()), interface(std::make_unique<engine::UiRenderer>()) {}

GamePicture::~GamePicture() = default;

void GamePicture::Draw(engine::Vec2 drawableSize) {
    // Over the presented picture rather than as the renderer's overlay: with multisampling the renderer resolves
    // again after its overlay, and that would wipe the interface out.
    renderer->DrawFrame(drawableSize);
    interface->Draw(drawableSize);
}

bool GamePicture::Save(const std::filesystem::path& file, engine::Vec2 size) {
    // A picture read back has no later pass to draw the interface in, so it goes without multisampling, where the
    // overlay survives.
    renderer->SetSamples(0);
    renderer->SetOverlay([this](engine::Vec2 drawableSize) { interface->Draw(drawableSize); });
    const bool saved = renderer->SaveScreenshot(file, size);
    renderer->SetOverlay(nullptr);
    renderer->SetSamples(engine::Renderer::kDefaultSamples);
    return saved;
}

int GamePicture::DrawCalls() const { return renderer->Stats().drawCalls + interface->DrawCalls(); }

int GamePicture::Triangles() const { return renderer->Stats().triangles; }

}  // namespace app
