/*
 * Collects vertices and indices in memory and sends them to GL whole at each Draw. The vertex
 * array made in the constructor remembers the attribute layout and the index buffer.
 */
#include "engine/render/gl/DynamicMesh.h"

#include <cstddef>

namespace engine {

DynamicMesh::DynamicMesh(std::initializer_list<int> attributeSizes, GLenum mode) : mode(mode) {
    // The full stride has to be known before the first attribute is described. Sizes {3, 4, 3}
    // give 10 floats, or 40 bytes, with attributes at bytes 0, 12 and 28.
    for (int size : attributeSizes) stride += size;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    std::size_t offset = 0;
    for (int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, GLsizei(stride * sizeof(float)),
                              BufferOffset(offset * sizeof(float)));
        ++location;
        offset += std::size_t(size);
    }
    glBindVertexArray(0);
}

DynamicMesh::~DynamicMesh() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

int DynamicMesh::Draw() {
    if (indices.empty()) return 0;
    glBindVertexArray(vertexArray);
    // The vertex array does not remember this binding, unlike that of the index buffer, so it is
    // set again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(floats.size() * sizeof(float)), floats.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(mode, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return int(indices.size()) / (mode == GL_LINES ? 2 : 3);
}

}  // namespace engine
