#include "engine/render/mesh/ModelView.h"

#include <stdexcept>

namespace engine {

namespace {

void CheckPart(const ModelView& view, int part) {
    if (part < 0 || part >= static_cast<int>(view.PartPoses().size())) {
        throw std::out_of_range(fmt::format("{}: the model '{}' has no part {}", view.GetObject().Path(),
                                            view.ModelAsset().Address(), part));
    }
}

}  // namespace

void ModelView::OnCreate() { SetModel(model); }

void ModelView::SetModel(Asset<Model> other) {
    const Model* shown = other.Get();
    model = std::move(other);
    poses.assign(shown ? shown->Parts().size() : 0, Mat4{1});
}

void ModelView::SetPartPose(int part, const Mat4& pose) {
    CheckPart(*this, part);
    poses[static_cast<std::size_t>(part)] = pose;
}

const Mat4& ModelView::PartPose(int part) const {
    CheckPart(*this, part);
    return poses[static_cast<std::size_t>(part)];
}

}  // namespace engine
