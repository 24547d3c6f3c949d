#pragma once

#include <memory>
#include <span>

#include "engine/navigation/FootprintShape.h"
#include "engine/navigation/NavBuildSettings.h"

namespace engine {

/// Detour tile data, freed with the allocator that made it unless a mesh took it over.
struct TileBlob {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;

    explicit operator bool() const { return data != nullptr; }
};

/// Turns the footprints round one tile into its part of the mesh. Floors are rasterised and obstacles carve them
/// before the agent radius is eroded, so that agents keep their radius from walls and obstacles alike.
class TileBuilder {
public:
    explicit TileBuilder(const NavBuildSettings& settings);

    /// Empty when no walkable floor is left in the tile. Shapes that miss the tile are skipped.
    TileBlob Build(int tileX, int tileZ, std::span<const FootprintShape> shapes) const;

    /// The ground-plane area whose footprints can change the tile: the tile and the border that erosion reads.
    void TileReach(int tileX, int tileZ, Vec2& min, Vec2& max) const;

private:
    NavBuildSettings settings;
    int walkableRadius;
    int walkableHeight;
    int walkableClimb;
    int borderCells;
};

}  // namespace engine
