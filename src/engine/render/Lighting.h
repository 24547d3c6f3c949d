#pragma once

#include "engine/Engine.h"

namespace engine {

/// The light of a scene and where its baked shadow lies; a scene without one is lit by these defaults. Colours of the
/// light are multipliers of the hex colours themselves, with no gamma step, so that a sunlit top shows its own colour.
struct LightSettings {
    /// Towards the sun; shadows fall the other way.
    Vec3 sunDirection{-0.50f, 0.80f, -0.30f};
    Vec3 sun{0.27f, 0.27f, 0.07f};
    /// Fill from above, and from below, mixed by how far a surface faces up.
    Vec3 sky{0.76f, 0.75f, 0.93f};
    Vec3 ground{0.84f, 0.74f, 0.74f};
    /// Where the picture is cleared to, behind everything.
    Color background{0.55f, 0.80f, 0.42f, 1};
    /// What the far distance fades to, from `fadeStart` units beyond the point the camera looks at, by `fadeRate` a
    /// unit and never beyond `fadeMost`.
    Color fade{0.74f, 0.95f, 0.80f, 1};
    float fadeStart = 16;
    float fadeRate = 0.012f;
    float fadeMost = 0.5f;
    /// What the soft blobs under people multiply the floor by, at their darkest.
    Color blobTint{0.66f, 0.58f, 0.72f, 1};
    /// The corner of the 64 x 64 units that the baked shadow covers, with the smallest x and z.
    Vec2 shadowCorner{-38, -20};

    Vec3 ToSun() const { return Normalized(sunDirection); }

    DESIGNER_FIELDS(sunDirection, sun, sky, ground, background, fade, fadeStart, fadeRate, fadeMost, blobTint,
                    shadowCorner)
};

/// Gives its scene the light of its fields. When several are running, the first found counts.
class Lighting : public Behaviour, public LightSettings {
public:
    /// The sun must stand above the horizon, or the baked shadow would stretch without end.
    void Validate(const Node& source) const;

    // The fields are all the settings'; the field macro needs at least one of the class's own.
    template <class FieldVisitor>
    void VisitFields(FieldVisitor& visitFields) {
        LightSettings::VisitFields(visitFields);
    }
};

}  // namespace engine
