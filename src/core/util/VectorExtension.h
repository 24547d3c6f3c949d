#pragma once

#include "engine/base/Math.h"

/// Copies of vectors with one component replaced.
namespace VectorExtension {

inline engine::Vec3 SetX(engine::Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline engine::Vec3 SetY(engine::Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline engine::Vec3 SetZ(engine::Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline engine::Vec2 SetX(engine::Vec2 vector, float x) { return {x, vector.y}; }
inline engine::Vec2 SetY(engine::Vec2 vector, float y) { return {vector.x, y}; }

}  // namespace VectorExtension

namespace VectorExtensions {

/// The one-vector when true, the zero-vector when false, whatever the vector.
inline engine::Vec3 SetActive(engine::Vec3 /*vector*/, bool active) { return engine::Vec3{active ? 1.0f : 0.0f}; }

}  // namespace VectorExtensions
