#include "engine/render/ModelPortraits.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/FrameView.h"
#include "engine/render/Frustum.h"
#include "engine/render/ModelPass.h"
#include "engine/render/SceneContents.h"
#include "engine/render/mesh/ModelView.h"
#include "engine/ui/UiTexture.h"

namespace engine {

namespace {

/// Drawn at this many times the texture's size, then shrunk.
constexpr int kOversample = 3;
constexpr int kSamples = 4;
/// Vertical angle of view, in degrees: narrow, so that the model is nearly free of perspective.
constexpr float kFieldOfView = 16;
/// Where the camera stands, in degrees: above the model's centre, and round from its front to one side.
constexpr float kPitch = 30;
constexpr float kHeading = 33;
/// Room round the model, as a share of the picture.
constexpr float kMargin = 1.08f;

Vec3 Corner(const Bounds& bounds, int corner) {
    return {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
            corner & 4 ? bounds.max.z : bounds.min.z};
}

/// A view from the camera's bearing that just holds the model's bounds in a picture of `aspect`.
FrameView Framing(const Bounds& bounds, float aspect) {
    const float pitch = glm::radians(kPitch), heading = glm::radians(kHeading);
    // Models face +z, so the camera stands on that side looking back.
    const Vec3 back{-std::sin(heading) * std::cos(pitch), std::sin(pitch), std::cos(heading) * std::cos(pitch)};
    const Vec3 centre = bounds.Center();
    const Mat4 turn = glm::lookAtLH(back, Vec3{0}, kUp);
    // The bounds as the camera's axes see them, about the centre: how wide and tall, and how far towards the camera.
    Vec3 reach{0};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 seen{turn * Vec4{Corner(bounds, corner) - centre, 0}};
        reach = glm::max(reach, glm::abs(seen));
    }
    const float tanHalfHeight = std::tan(glm::radians(kFieldOfView) / 2);
    const float fit = std::max(reach.y / tanHalfHeight, reach.x / (tanHalfHeight * aspect)) * kMargin;
    const float distance = fit + reach.z;
    const float nearest = std::max(distance - reach.z * 2, 0.01f);
    FrameView view;
    view.eye = centre + back * distance;
    view.viewProjection = glm::perspectiveLH_NO(glm::radians(kFieldOfView), aspect, nearest, distance + reach.z * 2) *
                          glm::lookAtLH(view.eye, centre, kUp);
    view.ahead = Normalized(Flat(-back));
    view.focus = centre;
    return view;
}

/// Shrinks a picture of premultiplied pixels, read from GL with its rows from the bottom, into `texture` with rows
/// from the top and straight alpha.
void Shrink(const std::vector<std::uint8_t>& read, UiTexture& texture) {
    const int width = texture.width, readWidth = width * kOversample, readHeight = texture.height * kOversample;
    texture.pixels.assign(std::size_t(width) * texture.height * 4, 0);
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < kOversample; ++dy) {
                const int row = readHeight - 1 - (y * kOversample + dy);
                for (int dx = 0; dx < kOversample; ++dx) {
                    const std::size_t at = (std::size_t(row) * readWidth + std::size_t(x * kOversample + dx)) * 4;
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += read[at + std::size_t(channel)];
                }
            }
            std::uint8_t* out = &texture.pixels[(std::size_t(y) * width + std::size_t(x)) * 4];
            if (sum[3] == 0) continue;
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t(std::min(255, sum[channel] * 255 / sum[3]));
            out[3] = std::uint8_t(sum[3] / (kOversample * kOversample));
        }
    }
    ++texture.revision;
}

}  // namespace

ModelPortraits::ModelPortraits() : noShadow(RgbaImage(1, 1), Texture::Options{.repeat = false, .mipmaps = false}) {}

ModelPortraits::~ModelPortraits() = default;

bool ModelPortraits::Paint(ModelPass& pass, const std::string& model, UiTexture& texture) {
    const int width = texture.width * kOversample, height = texture.height * kOversample;
    if (!targets.Prepare(width, height, kSamples) && !targets.Prepare(width, height, 0)) {
        Log::Error(fmt::format("the driver refuses a card picture of {} x {} pixels", width, height));
        return false;
    }
    // An object of its own, never active, so that no other picture draws it.
    Object& holder = Object::Create("Card model");
    holder.SetActive(false);
    bool painted = false;
    Log::Catching(fmt::format("drawing model '{}' for a card", model), [&] {
        ModelView& shown = holder.Add<ModelView>();
        shown.SetModel(Asset<Model>(model));
        SceneContents contents;
        contents.models.push_back(&shown);
        FrameView view = Framing(shown.GetModel()->GetBounds(), float(width) / float(height));

        targets.BindWorld();
        glClearColor(0, 0, 0, 0);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        noShadow.Bind(1);
        noShadow.Bind(2);
        RenderStats stats;
        pass.Collect(contents, Frustum(view.viewProjection), view, stats);
        pass.DrawOpaque(view, stats);
        pass.DrawOutlines(view, stats);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        pass.DrawTransparent(view, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        targets.Resolve();

        std::vector<std::uint8_t> read(std::size_t(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        Shrink(read, texture);
        painted = true;
    });
    holder.Destroy();
    return painted;
}

}  // namespace engine
