#pragma once

#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/render/mesh/Model.h"

namespace engine {

/// A model's buffers on the graphics card, with its triangles regrouped so that one instanced draw covers each look:
/// every plain and glossy section together (the gloss rides in the vertices), then each textured material, then what
/// is see-through. Each vertex knows its part, whose matrix the instance data gives.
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

    explicit GpuModel(const Model& model);
    GpuModel(const GpuModel&) = delete;
    ~GpuModel();

    void Bind() const { glBindVertexArray(vertexArray); }
    const std::vector<Group>& Groups() const { return groups; }
    int PartCount() const { return partCount; }
    /// Triangles of the opaque groups, which the outline draws again.
    int OpaqueTriangles() const { return opaqueTriangles; }

private:
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    std::vector<Group> groups;
    int partCount = 0;
    int opaqueTriangles = 0;
};

}  // namespace engine
