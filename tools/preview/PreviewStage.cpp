/*
 * Builds a small scene round one asset and points a camera at it. The constructor works out
 * whether the address names a model, a clip or a template, creates the subject, turns it, and
 * calls Pose, which applies the clip, if any, and then frames the result. Pose can be called again
 * after frames have run, and it measures the subject anew each time. Interface templates take
 * neither the turn nor the framing, as they are laid out on a canvas.
 */
#include "preview/PreviewStage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/mesh/Model.h"
#include "engine/render/mesh/ModelView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace preview {

namespace {

/// Narrow, so that the picture is nearly free of perspective, as an icon should be.
constexpr float kFieldOfView = 30;
/// Degrees above the horizon.
constexpr float kPitch = 25;
/// Room round the subject, as a factor of the distance that would just fit it.
constexpr float kMargin = 1.15f;
/// Whatever is smaller still gets a picture.
constexpr float kSmallestRadius = 0.05f;

engine::Bounds Union(const engine::Bounds& a, const engine::Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Around every model view below the object, in the world.
std::optional<engine::Bounds> WorldBounds(const engine::Object& top) {
    // Stays empty when no view has a model, which tells the caller that there is nothing to
    // measure.
    std::optional<engine::Bounds> all;
    for (const engine::Ref<engine::ModelView>& view : top.AllInChildren<engine::ModelView>()) {
        const engine::Model* model = view->GetModel();
        if (!model) continue;
        // An empty part name means the whole model, and so does a name for which FindPart gives a
        // negative index.
        const int part = view->PartName().empty() ? -1 : model->FindPart(view->PartName());
        const engine::Bounds local = part < 0 ? model->GetBounds() : model->Parts()[part].bounds;
        const engine::Mat4& matrix = view->GetObject().WorldMatrix();
        // The three bits of the counter choose the maximum or minimum on each axis: corner 5,
        // binary 101, takes max x, min y and max z. All eight are needed, because under a rotation
        // any of them can become the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 point{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                                     corner & 4 ? local.max.z : local.min.z};
            // The origin is taken off in the model's own space, before the matrix. The 1 in the
            // fourth place lets the matrix's translation apply.
            const engine::Vec3 world{matrix * engine::Vec4{point - view->Origin(), 1}};
            all = all ? Union(*all, {world, world}) : engine::Bounds{world, world};
        }
    }
    return all;
}

}  // namespace

PreviewStage::PreviewStage(const Request& request) : size(request.size) {
    const std::string& address = request.address;
    engine::Object::Create("Lighting").Add<engine::Lighting>();
    // The kinds are tried in the order model, clip, template, so an address that exists as more
    // than one is shown as the first of them.
    if (engine::AssetFiles::Exists(engine::Model::kFolder, address)) {
        engine::Object& object = engine::Object::Create("Subject");
        object.Add<engine::ModelView>().SetModel(engine::Asset<engine::Model>(address));
        subject = object;
    } else if (engine::AssetFiles::Exists(engine::AnimationClip::kFolder, address)) {
        // A clip only holds movement, so it needs a template whose parts it can move.
        if (request.figure.empty()) throw std::runtime_error(fmt::format("{} is a clip: name its --figure", address));
        if (!engine::Template::Exists(request.figure))
            throw std::runtime_error(fmt::format("no template {} for the figure", request.figure));
        clip = engine::Asset<engine::AnimationClip>(address);
        clip.Shared();
        subject = engine::Template(request.figure).Instantiate();
    } else if (engine::Template::Exists(address)) {
        const engine::Template shown(address);
        interface = static_cast<bool>(shown.Prototype().Get<engine::UiRect>());
        // A canvas of its own covers the screen; anything else needs one to lie on.
        if (interface && !shown.Prototype().Get<engine::Canvas>()) {
            engine::Object& screen = engine::Object::Create("Screen");
            screen.Add<engine::Canvas>();
            subject = shown.Instantiate({.parent = &screen});
        } else {
            subject = shown.Instantiate();
        }
    } else {
        throw std::runtime_error(fmt::format("{} is no model, clip or template", address));
    }
    // Done before Pose, so that the framing measures the subject as turned. A clip with a rotation
    // track for "." replaces this turn.
    if (!interface) subject->SetLocalRotation(engine::FromEuler({0, request.turn, 0}));
    Pose(request.time);
}

// Sets values outright instead of adding to them, so posing twice at the same time gives the same
// pose. A channel that the clip has no track for keeps whatever value it had.
void PreviewStage::Pose(double seconds) {
    if (clip) {
        const float time = clip->LocalTime(seconds);
        for (const auto& [path, track] : clip->Tracks()) {
            const engine::Ref<engine::Object> part = path == "." ? subject : subject->Find(path);
            // Parts are found by path as the tracks are applied, so a figure that does not fit the
            // clip can be left partly posed when this throws.
            if (!part) throw std::runtime_error(fmt::format("the figure has no part {}", path));
            if (track.position) part->SetLocalPosition(track.position->Sample(time));
            if (track.rotation) part->SetLocalRotation(engine::FromEuler(track.rotation->Sample(time)));
            if (track.scale) part->SetLocalScale(track.scale->Sample(time));
        }
    }
    if (!interface) Frame();
}

void PreviewStage::Frame() {
    // A later call finds the camera that the first one made and moves it, so posing again adds no
    // second camera.
    engine::Ref<engine::Camera> camera = engine::Scenes::Find<engine::Camera>();
    if (!camera) {
        camera = engine::Object::Create("Camera").Add<engine::Camera>();
        camera->fieldOfView = kFieldOfView;
    }
    const std::optional<engine::Bounds> bounds = WorldBounds(*subject);
    const engine::Vec3 centre = bounds ? bounds->Center() : subject->Position();
    // Half the diagonal of the box is the radius of a sphere round it, which fits whichever way
    // the box is seen. With no bounds the radius is the smallest one, round the subject's
    // position.
    const float radius = std::max(bounds ? glm::length(bounds->Size()) / 2 : 0.0f, kSmallestRadius);
    // The narrower of the two angles of view decides; on a portrait screen it is the horizontal one.
    const float halfHeight = glm::radians(kFieldOfView) / 2;
    // For a picture twice as high as wide, tan 15° = 0.268 is halved to 0.134, which gives about
    // 7.6° in place of 15°.
    const float halfWidth = std::atan(std::tan(halfHeight) * size.x / size.y);
    // The sine, not the tangent, puts the edge of the view just touching the sphere. A radius of 1
    // in a square picture gives 1 / sin 15° = 3.86, and 4.44 with the margin.
    const float distance = radius / std::sin(std::min(halfHeight, halfWidth)) * kMargin;
    const float pitch = glm::radians(kPitch);
    // Models face +z, so the camera stands on that side looking back.
    const engine::Vec3 from = centre + engine::Vec3{0, std::sin(pitch), std::cos(pitch)} * distance;
    camera->GetObject().SetPosition(from);
    camera->GetObject().LookAt(centre);
    // The planes lie two radii either side of the centre, 2.44 and 6.44 in that example, which
    // leaves a radius to spare before and behind the sphere. The lower limit keeps the near plane
    // in front of the camera.
    camera->near = std::max(distance - radius * 2, kSmallestRadius);
    camera->far = distance + radius * 2;
}

}  // namespace preview
