#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace engine {

/// How a surface reflects light and whether it is printed. Primitives of a part that share a material are merged into
/// one draw; the colour is not part of it, as it lives in the vertices.
struct Material {
    NESTED_ENUM(Kind, Plain, Glossy, Textured);

    /// Strength of the highlight, 0 to 1: brass 0.75, hair and leaves 0.25, skin 0.1, cloth 0. Textured surfaces have
    /// none.
    float gloss = 0;
    /// The address of an SVG picture under assets/textures; empty for none.
    std::string texture;
    /// Repeats of the texture across the surface's own 0..1 coordinates.
    Vec2 uvScale{1};
    /// Texture coordinates a second, for moving pictures.
    Vec2 uvScroll{0};

    Kind GetKind() const {
        if (!texture.empty()) return Kind::Textured;
        return gloss > 0 ? Kind::Glossy : Kind::Plain;
    }
    bool operator==(const Material&) const = default;

    void Validate(const Node& source) const;

    DESIGNER_FIELDS(gloss, texture, uvScale, uvScroll)
};

}  // namespace engine
