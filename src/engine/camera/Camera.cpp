/*
 * Converts points between world, viewport and screen space, and builds the matrices for drawing.
 * The point conversions rest on HalfExtent: WorldToViewport divides by it and ViewportToWorld
 * multiplies by it, so each undoes the other. The screen versions add only the scaling by the
 * screen size. Fields can change after Validate has run, so the calculations clamp what they use.
 */
#include "engine/camera/Camera.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kLeast = 1e-6f;
// At 180 degrees the tangent of the half angle has no finite value.
constexpr float kWidestView = 179;

/// Keeps the sign, but stays away from zero.
float AwayFromZero(float value) {
    if (std::abs(value) >= kLeast) return value;
    return value < 0 ? -kLeast : kLeast;
}

/// The value under `key`, or the whole map when the file left the key out.
const Node& At(const Node& source, std::string_view key) {
    const Node* value = source.Find(key);
    return value ? *value : source;
}
}  // namespace

// Each test is a negated comparison so that NaN fails it too; `near <= 0` would let NaN through.
void Camera::Validate(const Node& source) {
    if (!(fieldOfView > 0 && fieldOfView <= kWidestView)) At(source, "fieldOfView").Fail("must lie between 0 and 179");
    if (!(near > 0)) At(source, "near").Fail("must be above 0");
    if (!(far > near)) At(source, "far").Fail("must be beyond near");
    if (!(halfHeight > 0)) At(source, "halfHeight").Fail("must be above 0");
}

// At least one pixel each way, so that neither Aspect nor the screen conversions divide by zero.
Vec2 Camera::ScreenSize() const {
    const Vec2 size = Application::Current().ScreenSize();
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

// In perspective the view grows with depth: 60 degrees at depth 10 gives a half height of 10 *
// tan(30°) = 5.77, and on a 16:9 screen a half width of 10.26. An orthographic view ignores the
// depth.
Vec2 Camera::HalfExtent(float depth) const {
    const float halfTall = projection == Projection::Orthographic
                               ? halfHeight
                               : depth * std::tan(glm::radians(std::clamp(fieldOfView, kLeast, kWidestView)) / 2);
    return {AwayFromZero(halfTall * Aspect()), AwayFromZero(halfTall)};
}

Mat4 Camera::ProjectionMatrix() const {
    // With near at 0 the perspective matrix would give every point the same depth.
    const float nearest = std::max(near, kLeast);
    const float farthest = std::max(far, nearest + kLeast);
    if (projection == Projection::Orthographic) {
        const Vec2 half = HalfExtent(1);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, kLeast, kWidestView)), Aspect(), nearest,
                                 farthest);
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate is the inverse only for a rotation of length 1.
    const Quat inverse = glm::conjugate(GetObject().Rotation());
    Mat4 view = glm::mat4_cast(inverse);
    // A point p maps to inverse * (p - position), so the translation column is the negated
    // position, rotated.
    view[3] = Vec4{inverse * -GetObject().Position(), 1};
    return view;
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = glm::conjugate(GetObject().Rotation()) * (world - GetObject().Position());
    const Vec2 half = HalfExtent(local.z);
    // The centre gives 0.5 and the right edge 1. Behind a perspective camera the half extents turn
    // negative, so a point lands mirrored and may still fall within 0 to 1; only a negative z
    // tells it apart.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Vec3 viewport = WorldToViewport(world);
    return {Vec2{viewport} * ScreenSize(), viewport.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
    const Vec2 half = HalfExtent(viewport.z);
    // Undoes the mapping to 0..1: x = 0.75 lies half of the half width to the right.
    const Vec3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
    return GetObject().Position() + GetObject().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
    return ViewportToWorld({Vec2{screen} / ScreenSize(), screen.z});
}

Ray Camera::ViewportRay(const Vec2& viewport) const {
    const Vec3 origin = ViewportToWorld({viewport, near});
    // Orthographic rays all run parallel, while perspective rays fan out from the camera's
    // position.
    const Vec3 direction =
        projection == Projection::Orthographic ? GetObject().Forward() : Normalized(origin - GetObject().Position());
    return {origin, direction};
}

Ray Camera::ScreenRay(const Vec2& screen) const { return ViewportRay(screen / ScreenSize()); }

}  // namespace engine
