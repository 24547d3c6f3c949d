/*
 * Checks a profile before its other limits and reports a negative radius at the very point that
 * holds it, not at the whole list as Require would.
 */
#include "engine/render/mesh/shapes/Lathe.h"

namespace engine::shapes {

void Lathe::Validate(const Node& source) const {
    Primitive::Validate(source);
    Require(source, "profile", profile.size() >= 2, "needs at least two points");
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i].x < 0) source["profile"].Items()[i].Fail("a radius must not be below 0");
    }
    Require(source, "segments", segments >= 3 && segments <= kMaxSegments, "must lie between 3 and 64");
}

}  // namespace engine::shapes
