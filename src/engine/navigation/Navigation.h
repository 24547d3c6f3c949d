#pragma once

#include <optional>

#include "engine/navigation/NavPath.h"

/// Questions about the running navigation surface. Before a surface is built they find nothing.
namespace engine::Navigation {

/// The nearest point of the mesh no further than `maxDistance` from `point`.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
/// Within a centimetre of the mesh.
bool IsOnMesh(Vec3 point);
/// The goal is snapped to the mesh within a metre; a goal that cannot be reached gives a partial path.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace engine::Navigation
