#include "engine/ui/WorldPin.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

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
    const Vec3 screen = camera->WorldToScreen(target->Position() + offset);
    behind = !(screen.z > 0);
    if (behind) return;
    const BoxTransform& toCanvas = parent->ToCanvas();
    const Vec2 local =
        (canvas->FromScreen(Vec2{screen}) - toCanvas.offset) / glm::max(glm::abs(toCanvas.scale), Vec2{1e-6f});
    const Box span = parent->LocalBox();
    rect->SetAnchors(Vec2{0}, Vec2{0});
    rect->SetAnchoredPosition(local - span.min);
}

}  // namespace engine
