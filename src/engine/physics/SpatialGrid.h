#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Sorts ids into square cells of the floor plan, so that a search looks only at what lies near. An id that spans
/// too many cells goes on a list that every search looks at. The same id may be reported once for each cell it is in.
class SpatialGrid {
public:
    struct Cells {
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
        bool oversized = false;

        bool IsEmpty() const { return maxX < minX && !oversized; }
        bool operator==(const Cells&) const = default;
    };

    static Cells CellsOf(const Bounds& bounds);

    void Insert(std::uint32_t id, const Cells& cells);
    void Remove(std::uint32_t id, const Cells& cells);

    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit) const {
        for (const std::uint32_t id : oversized) visit(id);
        const Cells area = CellsOf(bounds);
        if (area.oversized) {
            for (const auto& [key, ids] : cells) {
                for (const std::uint32_t id : ids) visit(id);
            }
            return;
        }
        for (int x = area.minX; x <= area.maxX; ++x) {
            for (int z = area.minZ; z <= area.maxZ; ++z) {
                const auto found = cells.find(Key(x, z));
                if (found == cells.end()) continue;
                for (const std::uint32_t id : found->second) visit(id);
            }
        }
    }

private:
    static std::uint64_t Key(int x, int z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    }

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> oversized;
};

}  // namespace engine
