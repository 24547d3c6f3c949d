#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool IsUsable(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Collider::~Collider() {
    // Destruction disables first; this only guards a collider torn down some other way.
    if (proxy != kNoProxy) Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnEnable() { Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void Collider::OnMoved() {
    if (proxy != kNoProxy) Service<PhysicsWorld>().MarkMoved(*this);
}

void Collider::Changed() {
    if (proxy != kNoProxy) Service<PhysicsWorld>().MarkMoved(*this);
}

void Collider::Reregister() {
    if (proxy == kNoProxy) return;
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Remove(*this);
    world.Add(*this);
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    Reregister();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Changed();
}

void Collider::SetBlocking(bool value) {
    if (blocking == value) return;
    blocking = value;
    Reregister();
}

Shape Collider::WorldShape() const {
    const Object& object = GetObject();
    // Read first, whatever the scale: a transform that nobody reads tells of no further moves.
    const Vec3 worldCenter = object.ToWorld(center);
    if (!IsUsable(worldCenter)) return {};
    // What touches nothing still has a place, so that its bounds are a point there and not at the origin.
    Shape nothing;
    nothing.center = worldCenter;
    const Vec3 scale = glm::abs(object.WorldScale());
    if (scale.x == 0 || scale.y == 0 || scale.z == 0 || !IsUsable(scale)) return nothing;
    const Vec3 right = object.Right();
    const Vec2 flatRight = Normalized(Vec2{right.x, right.z});
    const Shape shape =
        MakeShape(worldCenter, scale, flatRight == Vec2{0} || !std::isfinite(flatRight.x) ? Vec2{1, 0} : flatRight);
    // A size that is no number touches nothing, rather than everything or at random.
    return IsUsable(shape.half) && std::isfinite(shape.radius) && std::isfinite(shape.halfShaft) ? shape : nothing;
}

}  // namespace engine
