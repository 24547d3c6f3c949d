#pragma once

#include "engine/render/mesh/Primitive.h"

namespace engine::shapes {

/// A cone standing on its open base, its tip straight above the origin: flames, hats, the tops of trees.
class Cone : public Primitive {
public:
    void Shape(Surface& surface) const override;
    void Validate(const Node& source) const;

    float radius = 0.5f;
    float height = 1;
    int segments = 12;

    DESIGNER_FIELDS_WITH(Primitive, radius, height, segments)
};

}  // namespace engine::shapes
