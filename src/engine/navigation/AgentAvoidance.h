#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class NavAgent;

/// Soft steering of walking agents round the agents ahead of them. Each one sidesteps, right when head-on, so two
/// that meet never wait for each other; standing agents are never pushed, and the steering fades out near a goal, so
/// that nobody is kept from reaching it.
class AgentAvoidance {
public:
    /// Sets each agent's sideways velocity from where all of them stand now.
    void Steer(const std::vector<NavAgent*>& agents);

private:
    using CellKey = std::int64_t;

    static CellKey KeyOf(std::int64_t x, std::int64_t z);
    static CellKey CellOf(Vec3 position);

    /// Agents sorted by grid cell, so that neighbours are found without testing every pair.
    std::vector<std::pair<CellKey, int>> cells;
    std::vector<Vec3> positions;
};

}  // namespace engine
