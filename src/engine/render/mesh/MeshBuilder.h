#pragma once

#include "engine/render/mesh/Model.h"
#include "engine/render/mesh/Primitive.h"

namespace engine {

/// Merges placed primitives into a model: per part, all primitives that share a material become one section.
class MeshBuilder {
public:
    /// Later primitives go into this part. A part of a name already begun is continued.
    void BeginPart(std::string_view name, Vec3 pivot = Vec3{0});
    /// `placement` carries the primitive's part space into the part's, for a model used inside another.
    void Add(const Primitive& primitive, const Mat4& placement = Mat4{1});
    /// Sections in the order their materials first came; parts in the order they were begun.
    Model Finish(bool outline = false, bool person = false);

private:
    struct Batch {
        int material = 0;
        std::vector<Model::Vertex> vertices;  ///< in part space
        std::vector<std::uint32_t> indices;   ///< from the batch's first vertex
    };
    struct PartBatches {
        std::string name;
        Vec3 pivot{0};
        std::vector<Batch> batches;
    };

    Batch& BatchFor(const Material& material);

    std::vector<Material> materials;
    std::vector<PartBatches> parts;
    std::size_t current = 0;
};

}  // namespace engine
