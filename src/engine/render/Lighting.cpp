#include "engine/render/Lighting.h"

namespace engine {

namespace {
/// Below this the sun grazes the floor and the shadow of a wall reaches across the whole map.
constexpr float kLowestSun = 0.1f;
}  // namespace

void Lighting::Validate(const Node& source) const {
    if (!(ToSun().y >= kLowestSun)) {
        const Node* key = source.Find("sunDirection");
        (key ? *key : source).Fail("the sun must stand above the horizon");
    }
    if (!(fadeRate >= 0 && fadeMost >= 0 && fadeMost <= 1)) source.Fail("fadeRate and fadeMost must lie in 0..1");
}

}  // namespace engine
