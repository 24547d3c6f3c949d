#include "engine/render/GpuModel.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 colour;
    Vec2 uv;
    /// The part's index and the material's gloss.
    Vec2 partAndGloss;
};

/// The shader's attribute locations.
enum Attribute : GLuint { kPosition, kNormal, kColour, kUv, kPartAndGloss };

bool SectionIsTransparent(const Model& model, const Model::Section& section) {
    for (int vertex = section.firstVertex; vertex < section.firstVertex + section.vertexCount; ++vertex) {
        if (model.Vertices()[std::size_t(vertex)].colour.a < 1) return true;
    }
    return false;
}

}  // namespace

GpuModel::GpuModel(const Model& model) : partCount(static_cast<int>(model.Parts().size())) {
    std::vector<GpuVertex> vertices(model.Vertices().size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Model::Vertex& from = model.Vertices()[index];
        vertices[index] = {from.position, from.normal, from.colour, from.uv, Vec2{0}};
    }
    // Sections by their group: the key is the material for textured or see-through ones, null for the rest.
    struct Pending {
        const Material* material;
        bool transparent;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Pending> pending;
    const std::vector<Material>& materials = model.Materials();
    for (int partIndex = 0; partIndex < partCount; ++partIndex) {
        const Model::Part& part = model.Parts()[std::size_t(partIndex)];
        for (int s = part.firstSection; s < part.firstSection + part.sectionCount; ++s) {
            const Model::Section& section = model.Sections()[std::size_t(s)];
            const Material& material = materials[std::size_t(section.material)];
            for (int v = section.firstVertex; v < section.firstVertex + section.vertexCount; ++v) {
                vertices[std::size_t(v)].partAndGloss = {float(partIndex), material.gloss};
            }
            const bool transparent = SectionIsTransparent(model, section);
            const Material* key = transparent || material.GetKind() == Material::Kind::Textured ? &material : nullptr;
            Pending* into = nullptr;
            for (Pending& entry : pending) {
                if (entry.transparent == transparent &&
                    (entry.material == key || (entry.material && key && *entry.material == *key))) {
                    into = &entry;
                }
            }
            if (!into) into = &pending.emplace_back(Pending{key, transparent, {}});
            into->indices.insert(into->indices.end(), model.Indices().begin() + section.firstIndex,
                                 model.Indices().begin() + section.firstIndex + section.indexCount);
        }
    }
    // Opaque groups first, so that the outline covers them with one draw.
    std::vector<std::uint32_t> indices;
    indices.reserve(model.Indices().size());
    for (bool transparentNow : {false, true}) {
        for (const Pending& entry : pending) {
            if (entry.transparent != transparentNow) continue;
            groups.push_back({int(indices.size()), int(entry.indices.size()), entry.material, entry.transparent});
            if (!entry.transparent) opaqueTriangles += int(entry.indices.size() / 3);
            indices.insert(indices.end(), entry.indices.begin(), entry.indices.end());
        }
    }

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    auto attribute = [](GLuint location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, offsetof(GpuVertex, position));
    attribute(kNormal, 3, offsetof(GpuVertex, normal));
    attribute(kColour, 4, offsetof(GpuVertex, colour));
    attribute(kUv, 2, offsetof(GpuVertex, uv));
    attribute(kPartAndGloss, 2, offsetof(GpuVertex, partAndGloss));
    glBindVertexArray(0);
}

GpuModel::~GpuModel() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

}  // namespace engine
