/*
 * Each helper builds a new colour and leaves the caller's as it was; the new value is not clamped.
 * SetA with 0.3 turns (1, 0.5, 0, 1) into (1, 0.5, 0, 0.3).
 */
#pragma once

#include "engine/base/Math.h"

/// Copies of colours with one channel replaced.
namespace ColorExtension {

inline engine::Color SetR(engine::Color color, float r) { return {r, color.g, color.b, color.a}; }
inline engine::Color SetG(engine::Color color, float g) { return {color.r, g, color.b, color.a}; }
inline engine::Color SetB(engine::Color color, float b) { return {color.r, color.g, b, color.a}; }
inline engine::Color SetA(engine::Color color, float a) { return {color.r, color.g, color.b, a}; }

}  // namespace ColorExtension
