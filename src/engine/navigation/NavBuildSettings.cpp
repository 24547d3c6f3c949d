/*
 * Returns a copy of the settings with each value raised or clamped into a usable range.
 */
#include "engine/navigation/NavBuildSettings.h"

#include <algorithm>

namespace engine {

NavBuildSettings NavBuildSettings::Sane() const {
    constexpr float kFinest = 0.01f;
    constexpr int kFewestCells = 8;
    constexpr int kMostCells = 256;
    NavBuildSettings sane = *this;
    sane.cellSize = std::max(cellSize, kFinest);
    sane.cellHeight = std::max(cellHeight, kFinest);
    sane.tileCells = std::clamp(tileCells, kFewestCells, kMostCells);
    sane.agentRadius = std::max(agentRadius, 0.0f);
    // Uses the corrected cell height, so that an agent is at least one cell tall.
    sane.agentHeight = std::max(agentHeight, sane.cellHeight);
    sane.maxClimb = std::max(maxClimb, 0.0f);
    // With zero, NavMesh::Step would never empty its queue.
    sane.tilesPerFrame = std::max(tilesPerFrame, 1);
    return sane;
}

}  // namespace engine
