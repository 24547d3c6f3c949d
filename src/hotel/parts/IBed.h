#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/mesh/Model.h"

/// A guest room's bed, as the customisation that gives every bed of the hotel another model sees it.
class IBed {
public:
    virtual void SetMesh(engine::Asset<engine::Model> mesh) = 0;

protected:
    ~IBed() = default;
};
