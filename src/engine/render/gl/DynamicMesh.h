#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace engine {

/// Triangles or lines made anew each frame (blobs, particles, sprites, debug lines), in one buffer and drawn in one
/// call. Vertices are runs of floats; the attributes are their sizes, in order from location 0.
class DynamicMesh {
public:
    DynamicMesh(std::initializer_list<int> attributeSizes, GLenum mode = GL_TRIANGLES);
    DynamicMesh(const DynamicMesh&) = delete;
    ~DynamicMesh();

    void Clear() {
        floats.clear();
        indices.clear();
    }
    bool IsEmpty() const { return indices.empty(); }
    /// The index the next vertex will have.
    std::uint32_t NextVertex() const { return std::uint32_t(floats.size() / std::size_t(stride)); }
    void Vertex(std::initializer_list<float> values) { floats.insert(floats.end(), values); }
    void Index(std::initializer_list<std::uint32_t> values) { indices.insert(indices.end(), values); }
    /// Two triangles over the four vertices from `first`, which go round the quad.
    void Quad(std::uint32_t first) { Index({first, first + 1, first + 2, first, first + 2, first + 3}); }

    /// Uploads and draws everything; returns the primitives drawn.
    int Draw();

private:
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    GLenum mode;
    int stride = 0;
    std::vector<float> floats;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
