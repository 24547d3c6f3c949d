/*
 * Turns a model into one vertex buffer and one index buffer, with the triangles reordered so that
 * sections that look alike are drawn together. The constructor copies the vertices, writes each
 * section's gloss into them, then runs the regrouping once for the whole model and once for each
 * part, all appending to the same index list. The groups record where their runs lie in that list.
 */
#include "engine/render/GpuModel.h"

#include <cstddef>

namespace engine {

namespace {

// The attribute calls in the constructor describe this layout to OpenGL by size and offset, so a
// field changed here must be changed there and in the shader too.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 colour;
    Vec2 uv;
    float gloss;
};

/// The shader's attribute locations.
enum Attribute : GLuint { kPosition, kNormal, kColour, kUv, kGloss };

// One vertex with alpha below 1 is enough to make the whole section see-through.
bool SectionIsTransparent(const Model& model, const Model::Section& section) {
    for (int vertex = section.firstVertex; vertex < section.firstVertex + section.vertexCount; ++vertex) {
        if (model.Vertices()[std::size_t(vertex)].colour.a < 1) return true;
    }
    return false;
}

/// Groups the sections from `first` to `last` into `indices`, opaque groups first.
GpuModel::Looks Regroup(const Model& model, int first, int last, std::vector<std::uint32_t>& indices) {
    // A textured or see-through section groups by its material; the plain and glossy ones share the null key.
    struct Pending {
        // Points into the model's materials and is passed on to the finished groups, so the model
        // must outlive them.
        const Material* material;
        bool transparent;
        std::vector<std::uint32_t> indices;
    };
    std::vector<Pending> pending;
    for (int s = first; s < last; ++s) {
        const Model::Section& section = model.Sections()[std::size_t(s)];
        const Material& material = model.Materials()[std::size_t(section.material)];
        const bool transparent = SectionIsTransparent(model, section);
        // Plain and glossy sections can merge because their colour and gloss are in the vertices,
        // while a texture has to be bound for each draw.
        const Material* key = transparent || material.GetKind() == Material::Kind::Textured ? &material : nullptr;
        Pending* into = nullptr;
        for (Pending& entry : pending) {
            // Materials are compared by value as well as by address, so two equal entries in the
            // model's list still share one group.
            const bool sameMaterial = entry.material == key || (entry.material && key && *entry.material == *key);
            if (entry.transparent == transparent && sameMaterial) into = &entry;
        }
        if (!into) into = &pending.emplace_back(Pending{key, transparent, {}});
        into->indices.insert(into->indices.end(), model.Indices().begin() + section.firstIndex,
                             model.Indices().begin() + section.firstIndex + section.indexCount);
    }
    GpuModel::Looks looks;
    // Two passes put the opaque runs first. Sections of 6 plain, 12 textured, 3 glossy and 9
    // see-through indices become runs of 9, 12 and 9, starting at 0, 9 and 21, with an opaque
    // count of 21.
    for (bool transparentNow : {false, true}) {
        for (const Pending& entry : pending) {
            if (entry.transparent != transparentNow) continue;
            // The start is read before the indices are appended below; the other way round it
            // would point past the run.
            looks.groups.push_back({int(indices.size()), int(entry.indices.size()), entry.material, entry.transparent});
            if (!entry.transparent) looks.opaqueIndexCount += int(entry.indices.size());
            indices.insert(indices.end(), entry.indices.begin(), entry.indices.end());
        }
    }
    return looks;
}

}  // namespace

GpuModel::GpuModel(const Model& model) {
    std::vector<GpuVertex> vertices(model.Vertices().size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Model::Vertex& from = model.Vertices()[index];
        vertices[index] = {from.position, from.normal, from.colour, from.uv, 0};
    }
    for (const Model::Section& section : model.Sections()) {
        const float gloss = model.Materials()[std::size_t(section.material)].gloss;
        for (int v = section.firstVertex; v < section.firstVertex + section.vertexCount; ++v) {
            vertices[std::size_t(v)].gloss = gloss;
        }
    }
    // The whole model, then each part: the index data is held twice, so that either is drawn in few calls.
    std::vector<std::uint32_t> indices;
    // The whole model must come first: LooksOf adds 1 to the part number, so -1 finds this entry
    // and part 0 the next.
    looks.push_back(Regroup(model, 0, int(model.Sections().size()), indices));
    for (const Model::Part& part : model.Parts()) {
        looks.push_back(Regroup(model, part.firstSection, part.firstSection + part.sectionCount, indices));
    }

    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    // The bound vertex array remembers this index buffer, so it must be bound while that array
    // still is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    auto attribute = [](GLuint location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), BufferOffset(offset));
    };
    attribute(kPosition, 3, offsetof(GpuVertex, position));
    attribute(kNormal, 3, offsetof(GpuVertex, normal));
    attribute(kColour, 4, offsetof(GpuVertex, colour));
    attribute(kUv, 2, offsetof(GpuVertex, uv));
    attribute(kGloss, 1, offsetof(GpuVertex, gloss));
    glBindVertexArray(0);
}

GpuModel::~GpuModel() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

}  // namespace engine
