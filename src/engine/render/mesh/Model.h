#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh/Material.h"

namespace engine {

/// A model of assets/models, built from its primitives when first used and shared for the whole run: the buffers the
/// renderer uploads as they are.
///
/// Vertices are in model space, indices count from the first vertex of the whole model (no base vertex is needed),
/// and triangles are wound so that cross(b - a, c - a) points outwards. Each part's sections lie together, so a part
/// is one range of indices; within a part there is one section per material.
class Model {
public:
    static constexpr std::string_view kFolder = "models";
    /// Throws a DataError that names file, line and key.
    static std::shared_ptr<Model> FromFile(const std::filesystem::path& file);

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// The primitive's colour, darkened towards the foot of tall ones.
        Vec4 colour;
        /// Zero on untextured surfaces.
        Vec2 uv;
    };

    /// The triangles of one part that share a material.
    struct Section {
        int material = 0;  ///< into Materials()
        int firstIndex = 0;
        int indexCount = 0;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// A rigid piece that clips move as a whole (legs, body, arms, head). Shown alone, it stands on its pivot.
    struct Part {
        std::string name;
        /// In model space: the point the part turns about.
        Vec3 pivot{0};
        int firstSection = 0;
        int sectionCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        /// Around the part's vertices, in model space.
        Bounds bounds;
    };

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Material>& Materials() const { return materials; }
    const std::vector<Section>& Sections() const { return sections; }
    const std::vector<Part>& Parts() const { return parts; }
    /// Around every vertex, in model space.
    const Bounds& GetBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// -1 when the model has no part of that name.
    int FindPart(std::string_view name) const;

    /// Drawn with an outline: people and what they carry, never furniture.
    bool outline = false;
    /// Lit as a person: faces kept bright, a stronger rim, half the baked shadow.
    bool person = false;

private:
    friend class MeshBuilder;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Material> materials;
    std::vector<Section> sections;
    std::vector<Part> parts;
    Bounds bounds;
};

}  // namespace engine
