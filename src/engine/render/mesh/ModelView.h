#pragma once

#include <span>
#include <string>

#include "engine/Engine.h"
#include "engine/render/mesh/Model.h"

namespace engine {

/// Shows a model, or one part of it, on its object. Nothing is drawn here: the renderer reads the sections and the
/// origin below with the object's transform.
///
/// A figure that clips animate is an object for each part, each showing that part of one model and standing at the
/// part's pivot: `ModelView: {model: people/Guest, part: Head}`.
class ModelView : public Behaviour {
public:
    /// Builds the model now, so that a faulty file is reported while its scene loads.
    void OnCreate() override;
    void Validate(const Node& source);

    /// Null when there is none.
    const Model* GetModel() const { return model.Get(); }
    const Asset<Model>& ModelAsset() const { return model; }
    /// Empty when the whole model shows.
    const std::string& PartName() const { return part; }
    /// Shows another model from now on, or a part of it. A faulty model, or a part it lacks, throws and changes
    /// nothing.
    void SetModel(Asset<Model> other, std::string otherPart = {});

    /// What to draw: the sections of the part shown, or all of them. Empty without a model.
    std::span<const Model::Section> Sections() const;
    /// The point of the model that sits at the object's origin: the pivot of the part shown, or zero. A vertex is
    /// drawn at object matrix * (position - Origin()).
    Vec3 Origin() const;

private:
    /// -1 for the whole model; throws when `model` has no such part.
    static int FindPart(const Model* model, const Asset<Model>& asset, const std::string& name);

    Asset<Model> model;
    std::string part;
    /// Found when the view is created or given a model.
    int shownPart = -1;

    DESIGNER_FIELDS(model, part)
};

}  // namespace engine
