#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/mesh/MeshBuilder.h"

namespace engine {

/// Reads a model file into a MeshBuilder, following the models it uses. Each fault names file, line and key.
class ModelReader {
public:
    static Model Read(const std::filesystem::path& file);

private:
    /// The parts of `file` go into parts of their own at the top, and into the user's current part below it.
    Node ReadFile(const std::filesystem::path& file, const Mat4& placement, bool top);
    void ReadShapes(const Node& shapes, const Mat4& placement);
    void Use(const Node& entry, const Mat4& placement);

    MeshBuilder builder;
    /// The files being read, from the top one down, which a use may not lead back to.
    std::vector<std::filesystem::path> reading;
};

}  // namespace engine
