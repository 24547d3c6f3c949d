/*
 * Checks a material's values and reports a fault at the key that holds it.
 */
#include "engine/render/mesh/Material.h"

#include "engine/assets/Asset.h"

namespace engine {

void Material::Validate(const Node& source) const {
    if (gloss < 0 || gloss > 1) source["gloss"].Fail("must lie between 0 and 1");
    // An empty address means no picture.
    if (!texture.empty()) AssetFiles::CheckAddress("textures", source["texture"]);
}

}  // namespace engine
