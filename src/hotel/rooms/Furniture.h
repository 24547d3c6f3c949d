#pragma once

#include "core/storage/BaseObject.h"
#include "engine/Engine.h"
#include "engine/render/mesh/ModelView.h"
#include "hotel/rooms/CleaningZone.h"

namespace engine {
class Camera;
}

/// A piece of a room's furniture; with a dirt spot, it gets dirty when a guest has stayed.
class Furniture : public BaseObject {
public:
    void Initialize(engine::Ref<engine::Camera> worldCamera);

    /// Initialised with a dirt spot.
    bool IsInteractive() const { return isInteractive; }
    engine::Ref<CleaningZone> Zone() const { return cleaningZone; }

private:
    engine::Ref<CleaningZone> cleaningZone;
    bool isInteractive = false;

    DESIGNER_FIELDS_WITH(BaseObject, cleaningZone)
};

/// The bed of a guest room; the customisation gives it other looks.
class Bed : public Furniture {
public:
    void SetMesh(engine::Asset<engine::Model> mesh);

private:
    engine::Ref<engine::ModelView> renderMesh;

    DESIGNER_FIELDS_WITH(Furniture, renderMesh)
};

/// Marks the point beside a bed where a guest walks to; its forward is the way the guest then faces.
class BedEnterPosition : public engine::Behaviour {};
