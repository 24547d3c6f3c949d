#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/base/Math.h"

/// The one seeded generator. Code that runs only when there is a picture or sound must not draw from it.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// 0..1
float Value();
float Range(float min, float max);
/// `max` is left out; an empty range gives `min`.
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace engine::Random
