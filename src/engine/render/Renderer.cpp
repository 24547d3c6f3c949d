/*
 * Draws one picture from the gathered scene: it sizes the targets, paints the portraits asked for,
 * draws the world, resolves it and lets the overlay draw on the result. DrawFrame and RenderImage
 * both go through DrawPicture; the first then presents to the window, the second reads the pixels
 * back. The passes rely on the GL state that DrawWorld sets ahead of them, so their order matters.
 * The baked shadow and the time of the last picture carry over from one picture to the next.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FrameView.h"
#include "engine/render/Frustum.h"
#include "engine/render/ModelPass.h"
#include "engine/render/ModelPortraits.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SamplePacer.h"
#include "engine/render/SceneContents.h"
#include "engine/render/ShadowBakes.h"
#include "engine/render/ShadowMaps.h"
#include "engine/render/WorldQuads.h"
#include "engine/render/gl/FrameTargets.h"
#include "engine/scene/World.h"
#include "engine/ui/ModelSprites.h"

namespace engine {

namespace {

/// A picture larger than this on a side is a mistake in the caller, not a screen.
constexpr int kLargestSide = 8192;

// The matrices are left-handed with depth from -1 to 1, as OpenGL clips. The height must be above
// zero for the aspect, which DrawPicture checks first.
FrameView ViewFrom(const Camera& camera, Vec2 size) {
    FrameView view;
    const Object& object = camera.GetObject();
    const float aspect = size.x / size.y;
    // A near plane of 0, or a far plane no farther than the near one, would break the projection:
    // with both at 0 these become 0.001 and 0.002.
    const float nearest = std::max(camera.near, 1e-3f);
    const float farthest = std::max(camera.far, nearest + 1e-3f);
    Mat4 projection;
    if (camera.projection == Camera::Projection::Orthographic) {
        const float half = std::max(camera.halfHeight, 1e-3f);
        projection = glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearest, farthest);
    } else {
        projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearest,
                                           farthest);
    }
    view.viewProjection = projection * camera.ViewMatrix();
    view.eye = object.Position();
    view.right = object.Right();
    view.up = object.Up();
    const Vec3 forward = object.Forward();
    view.ahead = Normalized(Flat(forward));
    // Looking straight down leaves no heading along the ground; the up vector then lies flat and
    // takes its place.
    if (view.ahead == Vec3{0}) view.ahead = object.Up();
    // The point where the line of sight meets height 0: from an eye at height 10 with forward.y at
    // -0.5, it lies 20 units along the view. A level or rising view would divide by nearly zero or
    // land behind the camera, so it uses the eye.
    view.focus = forward.y < -1e-3f ? view.eye + forward * (view.eye.y / -forward.y) : view.eye;
    return view;
}

}  // namespace

Renderer::Renderer()
    : targets(std::make_unique<FrameTargets>()),
      models(std::make_unique<ModelPass>()),
      portraits(std::make_unique<ModelPortraits>()),
      quads(std::make_unique<WorldQuads>()),
      shadows(std::make_unique<ShadowMaps>()) {}

// Defined here because unique_ptr needs the complete pass types to delete them, and the header
// only declares them.
Renderer::~Renderer() = default;

// False means that nothing was drawn and that the counts and the clock are as before, so callers
// neither present nor read.
bool Renderer::DrawPicture(Vec2 size, int pictureSamples) {
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
        Log::Error(fmt::format("cannot draw a picture of {} x {} pixels", size.x, size.y));
        return false;
    }
    // A driver that refuses the multisampled targets may still grant plain ones, so the second try
    // asks for 0 samples.
    if (!targets->Prepare(width, height, pictureSamples) && !targets->Prepare(width, height, 0)) {
        Log::Error(fmt::format("the driver refuses a picture of {} x {} pixels", width, height));
        return false;
    }
    if (World::IsRunning()) {
        // Comes before BindWorld, so that whatever framebuffer the portraits bind is replaced
        // before the world is drawn.
        Service<ModelSprites>().PaintAsked(
            [this](const std::string& model, UiTexture& texture) { return portraits->Paint(*models, model, texture); });
    }
    stats = {};
    // Particles and debug lines follow game time, however many frames ran between two pictures.
    const double now = World::IsRunning() ? Time::Now() : 0;
    // A restarted clock gives 0 rather than a negative step: now 2 against lastPicture 50 is -48,
    // clamped to 0. Two pictures at the same game time also give 0, so the second does not move
    // the particles again.
    sinceLastPicture = float(std::clamp(now - lastPicture, 0.0, double(Time::kLongestFrame)));
    lastPicture = now;
    SceneContents contents;
    // The contents point straight into the scenes, so they are gathered for each picture and
    // dropped with it.
    contents.Gather();
    targets->BindWorld();
    DrawWorld(contents, Vec2{width, height});
    targets->Resolve();
    if (overlay) Log::Catching("drawing the interface", [&] { overlay(Vec2{width, height}); });
    // The interface may have bound its own state; the picture is read from the resolved target.
    targets->BindResolved();
    if (World::IsRunning()) {
        Service<RenderStats>() = stats;
        // The lines age only after they were drawn, by the same step as the particles.
        Service<DebugLines>().Age(sinceLastPicture);
    }
    return true;
}

void Renderer::DrawWorld(SceneContents& contents, Vec2 size) {
    const LightSettings light = contents.lighting ? LightSettings(*contents.lighting) : LightSettings{};
    glClearColor(light.background.r, light.background.g, light.background.b, 1);
    // glClear leaves the depth buffer alone while depth writes are masked, so the mask is opened
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Requests for a bake are not taken either, and wait for a picture with a camera.
    if (!contents.camera) return;

    // The application is part of the key, so that a restarted game whose scenes reuse old addresses bakes again.
    std::vector<const void*> scenes{&Application::Current()};
    scenes.insert(scenes.end(), World::LoadedScenes().begin(), World::LoadedScenes().end());
    const ShadowBakes::Due due = Service<ShadowBakes>().Take();
    Log::Catching("baking the shadow", [&] {
        // A full bake covers any patch asked for at the same time, so it is tried first.
        if (due.everywhere || scenes != bakedScenes || !shadows->IsBaked()) {
            shadows->Bake(contents.models, light);
        } else if (due.patch) {
            shadows->Bake(contents.models, light, due.patch);
        }
    });
    bakedScenes = std::move(scenes);

    FrameView view = ViewFrom(*contents.camera, size);
    view.light = light;
    // Moved out, not copied: contents.darkRooms must not be read after this.
    view.darkRooms = std::move(contents.darkRooms);
    view.time = Time::Now();

    // Set in full for each picture, since the interface drawn after the last one may have changed
    // any of it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    shadows->Bind();
    Log::Catching("drawing the models", [&] {
        // Collect comes first, as the draws after it are handed no scene contents of their own.
        models->Collect(contents, Frustum(view.viewProjection), view, stats);
        models->DrawOpaque(view, stats);
        quads->DrawBlobs(view, models->People(), stats);
        models->DrawOutlines(view, stats);
        glEnable(GL_BLEND);
        // The model shader writes colour already multiplied by alpha, hence the factor GL_ONE:
        // white at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through models are tested against depth but do not write it, or they would hide
        // particles and sprites behind them.
        glDepthMask(GL_FALSE);
        models->DrawTransparent(view, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    });
    // A picture without a camera returns before this, so its time never reaches the particles.
    for (ParticleEmitter* emitter : contents.emitters) emitter->Advance(sinceLastPicture);
    glDisable(GL_CULL_FACE);
    Log::Catching("drawing particles and sprites", [&] {
        quads->DrawParticles(view, contents.emitters, stats);
        quads->DrawSprites(view, contents.sprites, stats);
        quads->DrawGlows(view, contents.glows, stats);
        if (World::IsRunning()) quads->DrawLines(view, Service<DebugLines>(), stats);
    });
    glDisable(GL_DEPTH_TEST);
}

void Renderer::SetSamples(int count) {
    samples = count;
    // The pacer keeps the count it was made with, so a new one replaces it; its average and
    // warm-up start again.
    if (pacer) PaceSamples(true);
}

void Renderer::PaceSamples(bool on) {
    pacer = on ? std::make_unique<SamplePacer>(samples) : nullptr;
    // The default time point stands for no frame yet, so the time before pacing began is not
    // measured as a frame.
    lastFrame = {};
}

void Renderer::DrawFrame(Vec2 drawableSize) {
    int frameSamples = samples;
    if (pacer) {
        // From one frame to the next, so that the time counts the swap and the game as well as the drawing.
        const auto now = std::chrono::steady_clock::now();
        if (lastFrame != std::chrono::steady_clock::time_point{})
            frameSamples = pacer->Next(std::chrono::duration<float>(now - lastFrame).count());
        else
            frameSamples = pacer->Samples();
        lastFrame = now;
    }
    if (DrawPicture(drawableSize, frameSamples)) targets->Present(0, targets->Width(), targets->Height());
}

RgbaImage Renderer::RenderImage(Vec2 size) {
    if (!DrawPicture(size, samples)) return {};
    // A card that came into view in this picture asked for its model only while the interface was drawn; a picture
    // read back is one of its own, so it is drawn again with the model in it.
    if (World::IsRunning() && Service<ModelSprites>().HasAsked() && !DrawPicture(size, samples)) return {};
    RgbaImage image(targets->Width(), targets->Height());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads rows from the bottom; the image keeps them from the top, and every pixel opaque.
    const std::size_t row = std::size_t(image.width) * 4;
    // With 5 rows this swaps 0 with 4 and 1 with 3, and leaves the middle one.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(image.pixels.begin() + std::ptrdiff_t(y * row),
                         image.pixels.begin() + std::ptrdiff_t((y + 1) * row),
                         image.pixels.begin() + std::ptrdiff_t((image.height - 1 - y) * row));
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, Vec2 size) {
    const RgbaImage image = RenderImage(size);
    // Width 0 is RenderImage's sign of failure, which DrawPicture has already logged.
    if (image.width == 0) return false;
    return image.SavePng(file);
}

}  // namespace engine
