#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pictures printed in place of others on every model that names them: a texture address is a material that all its
/// users share, so that changing it once re-dresses the whole world. A TextureSwap on an object still wins there.
/// Reached as Service<SharedTextures>().
class SharedTextures {
public:
    /// From now on, `to` is printed wherever a model prints `from`; `to` equal to `from` undoes it.
    void Set(const std::string& from, Asset<Picture> to);
    /// Null when `from` prints itself.
    const Asset<Picture>* Find(const std::string& from) const;
    /// The address printed for `from`.
    std::string Shown(const std::string& from) const;

private:
    std::map<std::string, Asset<Picture>, std::less<>> replaced;
};

}  // namespace engine
