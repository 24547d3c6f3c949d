#pragma once

#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/Model.h"

namespace engine {

/// A model's buffers on the graphics card, with its triangles regrouped so that one instanced draw covers each look:
/// every plain and glossy section together (the gloss rides in the vertices), then each textured material, then what
/// is see-through. The grouping is made for the whole model and for each part alone, as views show either.
class GpuModel {
public:
    /// A run of indices drawn in one call.
    struct Group {
        int firstIndex = 0;
        int indexCount = 0;
        /// Null for the merged untextured group.
        const Material* material = nullptr;
        /// Some colour in it is not opaque: drawn after the opaque world, back to front.
        bool transparent = false;
    };
    /// The groups of the whole model or of one part. The opaque ones lie first, so that the outline draws them as
    /// one range.
    struct Looks {
        std::vector<Group> groups;
        int opaqueIndexCount = 0;
    };

    explicit GpuModel(const Model& model);
    GpuModel(const GpuModel&) = delete;
    ~GpuModel();

    void Bind() const { glBindVertexArray(vertexArray); }
    /// -1 for the whole model.
    const Looks& LooksOf(int part) const { return looks[static_cast<std::size_t>(part) + 1]; }

private:
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    std::vector<Looks> looks;
};

}  // namespace engine
