#pragma once

namespace engine {

/// How finely a navigation surface is sampled, and the size of the agents it is built for. One agent size serves
/// every character, which keeps a single mesh.
struct NavBuildSettings {
    /// Horizontal sampling, in metres: a wall stands at most this far from where the mesh says.
    float cellSize = 0.1f;
    /// Vertical sampling. Floors in one tile lie exactly on the mesh only when they are a multiple of it apart.
    float cellHeight = 0.05f;
    /// Cells along a tile's side; a tile is the unit of rebuilding.
    int tileCells = 48;
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    /// The highest step an agent walks up.
    float maxClimb = 0.3f;
    /// Tiles built in one frame; a tile costs about 0.3 ms.
    int tilesPerFrame = 4;

    float TileSize() const { return cellSize * static_cast<float>(tileCells); }
    /// The same settings with every value brought into the range that the builder accepts.
    NavBuildSettings Sane() const;
};

}  // namespace engine
