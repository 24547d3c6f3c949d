/*
 * Gathers primitives into batches, one for each material within a part, and then lays all batches
 * end to end in the buffers of one model. Add bakes placement, colour and winding into the
 * vertices while they are still relative to the part's pivot. Finish adds the pivots, turns batch
 * indices into model indices and leaves the builder empty for another model.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

namespace engine {

namespace {

/// The foot of a tall primitive is its colour times this blend of its colour and a cool white.
constexpr Vec3 kFootWhite{0.9f, 0.88f, 1.0f};
constexpr float kFootWhiteShare = 0.62f;
// Marks a surface vertex that no triangle has named yet.
constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();

// Works per channel: a red of 0.5 blends to 0.5 * 0.38 + 0.9 * 0.62 = 0.748, and times 0.5 gives
// 0.374.
Vec3 FootOf(Vec3 colour) { return colour * glm::mix(colour, kFootWhite, kFootWhiteShare); }

void Enclose(Bounds& bounds, bool& empty, Vec3 point) {
    bounds = empty ? Bounds{point, point} : Bounds{glm::min(bounds.min, point), glm::max(bounds.max, point)};
    empty = false;
}

}  // namespace

// The search keeps part names unique. Continuing a part keeps the pivot it was begun with, and the
// one passed here is ignored.
void MeshBuilder::BeginPart(std::string_view name, Vec3 pivot) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) {
            current = i;
            return;
        }
    }
    current = parts.size();
    parts.push_back({std::string(name), pivot, {}});
}

void MeshBuilder::Add(const Primitive& primitive, const Mat4& placement) {
    // BatchFor indexes `parts[current]`, so shapes added before any BeginPart get a part with an
    // empty name.
    if (parts.empty()) BeginPart({});
    Surface surface;
    primitive.Shape(surface);
    // Leaving before BatchFor keeps materials and sections without triangles out of the model.
    if (surface.Indices().empty()) return;

    const Mat4 toPart = placement * primitive.Placement();
    // Under uneven scaling, normals turned by the plain matrix would no longer stand upright on
    // the surface; the inverse transpose keeps them so.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toPart));
    // A mirroring scale turns the surface inside out; swapping two corners of each triangle turns it back.
    const bool mirrored = glm::determinant(glm::mat3(toPart)) < 0;

    // Only vertices that a triangle names are copied, numbered by first appearance: indices 5, 2,
    // 5 give `used` = {5, 2}, with `remap[5]` = 0 and `remap[2]` = 1. The height range likewise
    // covers only these.
    std::vector<std::uint32_t> remap(surface.Vertices().size(), kUnused);
    std::vector<std::uint32_t> used;
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    for (const std::uint32_t index : surface.Indices()) {
        if (remap[index] != kUnused) continue;
        remap[index] = static_cast<std::uint32_t>(used.size());
        used.push_back(index);
        const float height = (toPart * Vec4{surface.Vertices()[index].position, 1}).y;
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    const bool graded = primitive.footGradient && highest - lowest > Primitive::kGradientHeight;
    const Vec3 top{primitive.colour.r, primitive.colour.g, primitive.colour.b};
    const Vec3 foot = FootOf(top);

    Batch& batch = BatchFor(primitive.material);
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (const std::uint32_t index : used) {
        const Surface::Vertex& vertex = surface.Vertices()[index];
        const Vec3 position{toPart * Vec4{vertex.position, 1}};
        // With heights from 1 to 3, a vertex at 1.5 has a rise of 0.25 and takes three quarters of
        // the foot colour. Ungraded primitives use 1, their plain colour.
        const float rise = graded ? (position.y - lowest) / (highest - lowest) : 1.0f;
        batch.vertices.push_back({position, Normalized(turnNormal * vertex.normal),
                                  Vec4{glm::mix(foot, top, rise), primitive.colour.a}, vertex.uv});
    }
    const auto& indices = surface.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::uint32_t a = base + remap[indices[i]], b = base + remap[indices[i + 1]],
                            c = base + remap[indices[i + 2]];
        // `base` is the batch's size before this primitive, so its indices follow on from those
        // already there.
        batch.indices.insert(batch.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
}

// Material numbers are shared by all parts, while batches belong to the current one. The reference
// returned holds only until that part gains another batch.
MeshBuilder::Batch& MeshBuilder::BatchFor(const Material& material) {
    auto known = std::find(materials.begin(), materials.end(), material);
    if (known == materials.end()) known = materials.insert(materials.end(), material);
    const int index = static_cast<int>(known - materials.begin());
    std::vector<Batch>& batches = parts[current].batches;
    for (Batch& batch : batches) {
        if (batch.material == index) return batch;
    }
    return batches.emplace_back(Batch{index, {}, {}});
}

Model MeshBuilder::Finish(bool outline, bool person) {
    Model model;
    model.outline = outline;
    model.person = person;
    model.materials = std::move(materials);
    bool modelEmpty = true;
    // A part without batches still gets its entry, with no sections and no indices.
    for (PartBatches& part : parts) {
        Model::Part& done = model.parts.emplace_back();
        done.name = std::move(part.name);
        done.pivot = part.pivot;
        done.firstSection = static_cast<int>(model.sections.size());
        done.firstIndex = static_cast<int>(model.indices.size());
        bool partEmpty = true;
        for (Batch& batch : part.batches) {
            const auto firstVertex = static_cast<std::uint32_t>(model.vertices.size());
            model.sections.push_back({batch.material, static_cast<int>(model.indices.size()),
                                      static_cast<int>(batch.indices.size()), static_cast<int>(firstVertex),
                                      static_cast<int>(batch.vertices.size())});
            for (Model::Vertex vertex : batch.vertices) {
                // Moves the vertex from part space to model space: 0.5 above a pivot at height 1
                // becomes 1.5. Normals are directions and stay as they are.
                vertex.position += part.pivot;
                Enclose(done.bounds, partEmpty, vertex.position);
                Enclose(model.bounds, modelEmpty, vertex.position);
                model.vertices.push_back(vertex);
            }
            // Index 2 of a batch whose first vertex is 10 becomes 12, so no base vertex is needed
            // when drawing.
            for (const std::uint32_t index : batch.indices) model.indices.push_back(firstVertex + index);
        }
        done.sectionCount = static_cast<int>(model.sections.size()) - done.firstSection;
        done.indexCount = static_cast<int>(model.indices.size()) - done.firstIndex;
    }
    materials.clear();
    parts.clear();
    current = 0;
    return model;
}

}  // namespace engine
