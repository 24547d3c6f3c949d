#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/render/mesh/Model.h"

namespace engine {

/// Shows a model on its object. Nothing is drawn here: the renderer reads the model, the object's transform and the
/// pose of each part.
class ModelView : public Behaviour {
public:
    /// Builds the model now, so that a faulty file is reported while its scene loads.
    void OnCreate() override;

    /// Null when there is none.
    const Model* GetModel() const { return model.Get(); }
    const Asset<Model>& ModelAsset() const { return model; }
    /// Shows another model from now on, with every part back at rest. A faulty model throws and changes nothing.
    void SetModel(Asset<Model> other);

    /// How a part is moved about its pivot, for clips that animate rigid parts: a vertex of the part is drawn at
    /// object matrix * translate(pivot) * pose * translate(-pivot) * position. Throws for a part the model lacks.
    void SetPartPose(int part, const Mat4& pose);
    const Mat4& PartPose(int part) const;
    /// One for each part of the model, at rest the identity.
    const std::vector<Mat4>& PartPoses() const { return poses; }

private:
    Asset<Model> model;
    std::vector<Mat4> poses;

    DESIGNER_FIELDS(model)
};

}  // namespace engine
