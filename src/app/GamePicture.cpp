/*
 * Joins two renderers into one picture: the world's renderer drives each frame and calls the
 * interface's as its overlay, so callers make one call for both.
 */
#include "app/GamePicture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"

namespace app {

GamePicture::GamePicture()
    : renderer(std::make_unique<engine::Renderer>()), interface(std::make_unique<engine::UiRenderer>()) {
    // The callback keeps this object's address, which stays good because the deleted copy
    // constructor also rules out moving.
    renderer->SetOverlay([this](engine::Vec2 drawableSize) { interface->Draw(drawableSize); });
}

GamePicture::~GamePicture() = default;

void GamePicture::Draw(engine::Vec2 drawableSize) { renderer->DrawFrame(drawableSize); }

bool GamePicture::Save(const std::filesystem::path& file, engine::Vec2 size) {
    return renderer->SaveScreenshot(file, size);
}

void GamePicture::PaceSamples(bool on) { renderer->PaceSamples(on); }

// The interface keeps its own count, so the two are added.
int GamePicture::DrawCalls() const { return renderer->Stats().drawCalls + interface->DrawCalls(); }

int GamePicture::Triangles() const { return renderer->Stats().triangles; }

}  // namespace app
