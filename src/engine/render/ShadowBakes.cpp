/*
 * Gathers bake requests until Take hands them over and clears them, so that none is handed out
 * twice.
 */
#include "engine/render/ShadowBakes.h"

namespace engine {

void ShadowBakes::Patch(const Bounds& area) {
    patch = patch ? Bounds{glm::min(patch->min, area.min), glm::max(patch->max, area.max)} : area;
}

ShadowBakes::Due ShadowBakes::Take() {
    Due due{everywhere, patch};
    everywhere = false;
    patch.reset();
    return due;
}

}  // namespace engine
