#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/HeightMap.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class ModelView;

/// The two baked maps of the fixed world, instead of a shadow pass each frame: soft shadow along the sun's rays and
/// contact darkness from straight above. Fixed means neither a person nor carried (no outline). A whole bake takes a
/// noticeable time, so after a change to one place bake only that patch.
class ShadowMaps {
public:
    ShadowMaps();

    /// Bakes again from `models`, everywhere or only over `area` (and as far as its shadow falls). A change of sun or
    /// corner always bakes everywhere.
    void Bake(const std::vector<const ModelView*>& models, const LightSettings& light,
              std::optional<Bounds> area = std::nullopt);
    bool IsBaked() const { return shadow != nullptr; }

    /// On units 1 and 2.
    void Bind() const;

    const HeightMap* Shadow() const { return shadow.get(); }
    const HeightMap* Contact() const { return contact.get(); }

private:
    std::unique_ptr<HeightMap> shadow;
    std::unique_ptr<HeightMap> contact;
    Texture shadowTexture;
    Texture contactTexture;
    Vec3 bakedSun{0};
    Vec2 bakedCorner{0};
};

}  // namespace engine
