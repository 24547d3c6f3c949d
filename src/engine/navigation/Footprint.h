#pragma once

#include "engine/Engine.h"
#include "engine/navigation/FootprintShape.h"

namespace engine {

/// An authored box that shapes the navigation mesh. It counts while it runs, from the next rebuild of the surface of
/// its scene: footprints never rebuild the mesh themselves, since models and rooms come in at their own pace.
class Footprint : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// In world space, from the object's transform; the box turns about y only.
    virtual FootprintShape Shape() const = 0;

    /// The box's middle, in the object's space.
    Vec3 center{0};

protected:
    /// The four corners of the box's plan at local height `y`, in world space.
    FootprintShape Plan(FootprintShape::Kind kind, Vec2 size, float y) const;
};

}  // namespace engine
