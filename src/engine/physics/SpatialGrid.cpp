#include "engine/physics/SpatialGrid.h"

#include <algorithm>

namespace engine {
namespace {

/// Wide enough that a person or a bill sits in one to four cells, and a room in a few.
constexpr float kCellSize = 4;
/// Past this many cells an id is cheaper to test always than to file.
constexpr int kMostCells = 64;

int CellOf(float coordinate) { return FloorToInt(coordinate / kCellSize); }

void Erase(std::vector<std::uint32_t>& ids, std::uint32_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return;
    *found = ids.back();
    ids.pop_back();
}

}  // namespace

SpatialGrid::Cells SpatialGrid::CellsOf(const Bounds& bounds) {
    Cells area{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z)};
    const double width = static_cast<double>(area.maxX) - area.minX + 1;
    const double depth = static_cast<double>(area.maxZ) - area.minZ + 1;
    if (width * depth > kMostCells) area = {0, 0, -1, -1, true};
    return area;
}

void SpatialGrid::Insert(std::uint32_t id, const Cells& area) {
    if (area.oversized) {
        oversized.push_back(id);
        return;
    }
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int z = area.minZ; z <= area.maxZ; ++z) cells[Key(x, z)].push_back(id);
    }
}

void SpatialGrid::Remove(std::uint32_t id, const Cells& area) {
    if (area.oversized) {
        Erase(oversized, id);
        return;
    }
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int z = area.minZ; z <= area.maxZ; ++z) {
            const auto found = cells.find(Key(x, z));
            if (found == cells.end()) continue;
            Erase(found->second, id);
            if (found->second.empty()) cells.erase(found);
        }
    }
}

}  // namespace engine
