#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// Asks the renderer to bake the shadow of the fixed models again, from game code that cannot reach the renderer:
/// after an unlock placed new furniture, bake its patch. Reached as Service<ShadowBakes>(); the next picture takes
/// what was asked since the last one. A newly loaded or unloaded scene is baked everywhere without asking.
class ShadowBakes {
public:
    void Everywhere() { everywhere = true; }
    /// Patches asked for in one frame are baked as the box round all of them.
    void Patch(const Bounds& area);

    /// For the renderer: what is due, which is then forgotten.
    struct Due {
        bool everywhere = false;
        std::optional<Bounds> patch;
    };
    Due Take();

private:
    bool everywhere = false;
    std::optional<Bounds> patch;
};

}  // namespace engine
