/*
 * Ties a model asset to the index of the part shown and gives the renderer that part's sections
 * and origin. SetModel sets `model`, `part` and `shownPart` together, so the index fits the
 * model's parts.
 */
#include "engine/render/mesh/ModelView.h"

#include <stdexcept>

namespace engine {

void ModelView::OnCreate() { SetModel(model, part); }

void ModelView::Validate(const Node& source) {
    if (part.empty() || !model) return;
    const Model& built = *model;
    if (built.FindPart(part) >= 0) return;
    std::string names;
    for (const Model::Part& each : built.Parts()) names += (names.empty() ? "" : ", ") + each.name;
    // Lists the parts there are, so that a misspelt name is easy to put right.
    source["part"].Fail(fmt::format("the model '{}' has no such part; it has {}", model.Address(), names));
}

void ModelView::SetModel(Asset<Model> other, std::string otherPart) {
    const Model* built = other.Get();
    // Whatever can throw on a faulty model or part runs before the first assignment, so the old
    // view stays whole.
    const int index = FindPart(built, other, otherPart);
    model = std::move(other);
    part = std::move(otherPart);
    shownPart = index;
}

std::span<const Model::Section> ModelView::Sections() const {
    const Model* shown = model.Get();
    if (!shown) return {};
    const std::span<const Model::Section> all = shown->Sections();
    if (shownPart < 0) return all;
    const Model::Part& only = shown->Parts()[static_cast<std::size_t>(shownPart)];
    // A part's sections lie together: first 3 and count 2 give sections 3 and 4. The span points
    // into the model and does not keep it alive.
    return all.subspan(static_cast<std::size_t>(only.firstSection), static_cast<std::size_t>(only.sectionCount));
}

Vec3 ModelView::Origin() const {
    const Model* shown = model.Get();
    // Vertices already include the pivot, so the renderer takes it off again: height 1.5 with a
    // pivot at 1.25 is drawn at 0.25.
    return shown && shownPart >= 0 ? shown->Parts()[static_cast<std::size_t>(shownPart)].pivot : Vec3{0};
}

int ModelView::FindPart(const Model* model, const Asset<Model>& asset, const std::string& name) {
    if (name.empty()) return -1;
    // A part name without a model counts as not found and throws too.
    const int index = model ? model->FindPart(name) : -1;
    if (index < 0) throw std::invalid_argument(fmt::format("the model '{}' has no part '{}'", asset.Address(), name));
    return index;
}

}  // namespace engine
