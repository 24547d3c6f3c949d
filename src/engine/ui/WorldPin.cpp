#include "engine/ui/WorldPin.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
/// A target scaled below this on every axis counts as gone.
constexpr float kShrunk = 1e-3f;
}  // namespace

void WorldPin::OnEnable() { Service<UiSystem>().AddPin(*this); }

void WorldPin::OnDisable() { Service<UiSystem>().RemovePin(*this); }

void WorldPin::SetTarget(Object* value) { target = value; }

void WorldPin::SetCamera(Camera* value) { camera = value; }

void WorldPin::Follow() {
    const Ref<UiRect> rect = Get<UiRect>();
    const Object* parentObject = GetObject().Parent();
    const UiRect* parent = parentObject ? parentObject->Get<UiRect>().Get() : nullptr;
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!rect || !parent || !canvas || !target || !camera) {
        behind = true;
        return;
    }
    const Vec3 point = target->Position() + offset;
    const Vec3 screen = camera->WorldToScreen(point);
    // A point shrunk to nothing, such as a pad that waits for its gate, takes its pins with it.
    behind = !(screen.z > 0) || glm::all(glm::lessThan(glm::abs(target->WorldScale()), Vec3{kShrunk})) ||
             Service<UiSystem>().PinsHiddenOn(*canvas);
    if (behind) return;
    const BoxTransform& toCanvas = parent->ToCanvas();
    const Vec2 local =
        (canvas->FromScreen(Vec2{screen}) - toCanvas.offset) / glm::max(glm::abs(toCanvas.scale), Vec2{1e-6f});
    const Box span = parent->LocalBox();
    rect->SetAnchors(Vec2{0}, Vec2{0});
    rect->SetAnchoredPosition(local - span.min);
    if (unitPixels > 0) {
        const float scale = WorldScale(point, canvas->FromScreen(Vec2{screen}), *canvas);
        GetObject().SetLocalScale(Vec3{scale, scale, 1});
    }
}

float WorldPin::WorldScale(const Vec3& point, const Vec2& onCanvas, const Canvas& canvas) const {
    // a unit along the camera's right lies flat on the screen, so its length there is the world's scale at the point
    const Vec3 aside = camera->WorldToScreen(point + camera->GetObject().Right());
    return glm::length(canvas.FromScreen(Vec2{aside}) - onCanvas) / unitPixels;
}

}  // namespace engine
