/*
 * Gives a footprint's axis-aligned bounds in the ground plane and an FNV-1a hash of its contents,
 * by which changed footprints are told from unchanged ones.
 */
#include "engine/navigation/FootprintShape.h"

#include <cstring>

namespace engine {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
}

}  // namespace

Vec2 FootprintShape::Min() const {
    Vec2 result = corners[0];
    for (const Vec2& corner : corners) result = glm::min(result, corner);
    return result;
}

Vec2 FootprintShape::Max() const {
    Vec2 result = corners[0];
    for (const Vec2& corner : corners) result = glm::max(result, corner);
    return result;
}

std::uint64_t FootprintShape::Hash() const {
    std::uint64_t hash = kFnvOffset;
    // Mixed field by field rather than as one block: the padding after the one-byte kind has no
    // defined value and could make equal shapes hash apart.
    Mix(hash, &kind, sizeof kind);
    for (const Vec2& corner : corners) Mix(hash, &corner, sizeof corner);
    Mix(hash, &yMin, sizeof yMin);
    Mix(hash, &yMax, sizeof yMax);
    return hash;
}

}  // namespace engine
