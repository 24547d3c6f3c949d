#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/mesh/Material.h"
#include "engine/render/mesh/Surface.h"

namespace engine {

/// A rotation written as degrees about y, or as [x, y, z] degrees turned about z, then x, then y.
struct Turn {
    Vec3 degrees{0};

    static Turn FromData(const Node& node);
    Quat Rotation() const { return FromEuler(degrees); }
};

/// One shape of a model part: where it sits in the part, its colour and material. The shapes are in shapes/.
class Primitive {
public:
    /// A primitive taller than this, in its part, darkens towards its foot.
    static constexpr float kGradientHeight = 0.35f;
    /// Segment counts above this are a typing mistake, not a rounder shape.
    static constexpr int kMaxSegments = 64;

    virtual ~Primitive() = default;

    /// The shape in its own space, before `at`, `turn` and `scale`.
    virtual void Shape(Surface& surface) const = 0;
    /// From the primitive's own space into its part's.
    Mat4 Placement() const;

    Vec3 at{0};
    Turn turn;
    Vec3 scale{1};
    Color colour;
    Material material;
    /// Off for faces and limbs, which keep one colour however tall they are.
    bool footGradient = true;

    void Validate(const Node& source) const;

    DESIGNER_FIELDS(at, turn, scale, colour, material, footGradient)

protected:
    /// Fails at `key` when `holds` is false; at the primitive itself when the key was not written.
    static void Require(const Node& source, std::string_view key, bool holds, std::string_view problem);
    static int Segments(int wanted, int least) { return std::clamp(wanted, least, kMaxSegments); }
    static float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
};

}  // namespace engine
