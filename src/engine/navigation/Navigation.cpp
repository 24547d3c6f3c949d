/*
 * Answers queries from the running surface's mesh. Each one asks Built first, so a missing or
 * empty mesh gives nullopt, false or a default path, whose status is Invalid.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Static.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine::Navigation {

namespace {

constexpr float kOnMeshTolerance = 0.01f;
constexpr Vec3 kPathSnap{1, 1, 1};

NavMesh* Built() {
    NavMesh* mesh = Service<NavigationWorld>().Mesh();
    return mesh && !mesh->IsEmpty() ? mesh : nullptr;
}

}  // namespace

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    NavMesh* mesh = Built();
    // Negated so that a NaN distance is refused along with a negative one.
    if (!mesh || !(maxDistance >= 0)) return std::nullopt;
    std::optional<Vec3> found = mesh->Nearest(point, Vec3{maxDistance});
    // The search takes a reach per axis, so a hit may lie too far off: with 1, an offset of (0.9,
    // 0, 0.9) is about 1.27 long and is dropped.
    if (!found || glm::distance(*found, point) > maxDistance) return std::nullopt;
    return found;
}

bool IsOnMesh(Vec3 point) {
    NavMesh* mesh = Built();
    return mesh && mesh->Contains(point, kOnMeshTolerance);
}

NavPath FindPath(Vec3 from, Vec3 to) {
    NavMesh* mesh = Built();
    return mesh ? mesh->FindPath(from, to, kPathSnap) : NavPath{};
}

}  // namespace engine::Navigation
