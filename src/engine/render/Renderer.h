#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/Presenter.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class FrameTargets;
class ModelPass;
class ModelPortraits;
class SamplePacer;
class ShadowMaps;
class WorldQuads;
struct SceneContents;

/// Draws the running scenes through their camera with OpenGL ES 3.0: the models, lit by the scene's Lighting and its
/// baked shadow, the blobs under people, the outline on people and what they carry, see-through models back to front,
/// particles, sprites and debug lines; then, after the multisample resolve, the interface. Before a picture it draws
/// the models that cards of the interface have asked for since the last one (ModelSprites).
///
/// Needs a current context (the window's, or an OffscreenContext) for its whole life. With no camera in the scene the
/// picture is the background colour alone.
class Renderer : public Presenter {
public:
    /// 4x multisampling, as the look asks for; 0 turns it off on a slow machine.
    static constexpr int kDefaultSamples = 4;

    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer() override;

    /// Draws the frame into the window's framebuffer, `drawableSize` in pixels.
    void DrawFrame(Vec2 drawableSize);
    /// The host's call for a frame.
    void Draw(Vec2 drawableSize) override { DrawFrame(drawableSize); }
    /// Draws the frame offscreen and reads it back, with the models of any cards that came into view; an empty image
    /// when the size cannot be drawn.
    RgbaImage RenderImage(Vec2 size);
    /// RenderImage written as PNG; false, with an error logged, when it could not be.
    bool SaveScreenshot(const std::filesystem::path& file, Vec2 size);

    /// Drawn over the resolved world picture, with that framebuffer bound: where the interface goes.
    void SetOverlay(std::function<void(Vec2 drawableSize)> draw) { overlay = std::move(draw); }
    void SetSamples(int count);
    /// Lets frames in the window drop multisampling while they run over 30 a second, and take it back once they are
    /// well within that (SamplePacer); for a software renderer. Pictures read back are always drawn as set.
    void PaceSamples(bool on);

    // The shadow is baked again as Service<ShadowBakes>() asks, and whenever the loaded scenes change.

    /// The last frame's counts; also kept as Service<RenderStats>() for the game's stats.
    const RenderStats& Stats() const { return stats; }

private:
    /// Draws everything into the frame targets and leaves the resolved one bound.
    bool DrawPicture(Vec2 size, int pictureSamples);
    void DrawWorld(SceneContents& contents, Vec2 size);

    std::unique_ptr<FrameTargets> targets;
    std::unique_ptr<ModelPass> models;
    std::unique_ptr<ModelPortraits> portraits;
    std::unique_ptr<WorldQuads> quads;
    std::unique_ptr<ShadowMaps> shadows;
    std::function<void(Vec2)> overlay;
    RenderStats stats;
    int samples = kDefaultSamples;
    std::unique_ptr<SamplePacer> pacer;
    std::chrono::steady_clock::time_point lastFrame;
    /// The scenes the shadow was baked for.
    std::vector<const void*> bakedScenes;
    double lastPicture = 0;
    float sinceLastPicture = 0;
};

}  // namespace engine
