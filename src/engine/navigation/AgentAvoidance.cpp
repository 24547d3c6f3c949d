#include "engine/navigation/AgentAvoidance.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavAgent.h"

namespace engine {

namespace {

/// Wider than two agents close in a look ahead, at walking speeds, so that the neighbours that matter are in the 3 by
/// 3 cells round an agent.
constexpr float kCellSize = 4;
/// How far ahead an agent looks, in seconds.
constexpr float kLookAhead = 0.5f;
/// The gap kept beyond both radii.
constexpr float kMargin = 0.4f;
/// Steering fades out over this last stretch before a goal.
constexpr float kFadeDistance = 1;
/// Sideways speed for a neighbour right ahead, as a part of the agent's speed, and the most it gets in all.
constexpr float kStrength = 1;
constexpr float kMostSidestep = 0.75f;
/// Closer to the line ahead than this counts as head-on, and both agents keep right.
constexpr float kHeadOn = 0.01f;

}  // namespace

AgentAvoidance::CellKey AgentAvoidance::KeyOf(std::int64_t x, std::int64_t z) {
    // z is offset to be unsigned, so that the cells of a column follow each other in key order.
    return x * (std::int64_t{1} << 32) + (z + (std::int64_t{1} << 31));
}

AgentAvoidance::CellKey AgentAvoidance::CellOf(Vec3 position) {
    return KeyOf(static_cast<std::int64_t>(std::floor(position.x / kCellSize)),
                 static_cast<std::int64_t>(std::floor(position.z / kCellSize)));
}

void AgentAvoidance::Steer(const std::vector<NavAgent*>& agents) {
    const int count = static_cast<int>(agents.size());
    positions.resize(agents.size());
    cells.clear();
    for (int i = 0; i < count; ++i) {
        positions[i] = agents[i]->Position();
        agents[i]->sidestep = Vec3{0};
        cells.emplace_back(CellOf(positions[i]), i);
    }
    std::sort(cells.begin(), cells.end());

    for (int i = 0; i < count; ++i) {
        NavAgent& agent = *agents[i];
        if (!agent.IsWalking() || agent.stopped) continue;
        const float fade = Clamp01((agent.RemainingDistance() - agent.stoppingDistance) / kFadeDistance);
        const Vec3 heading = agent.Heading(positions[i]);
        if (fade <= 0 || heading == Vec3{0}) continue;
        const Vec3 right{heading.z, 0, -heading.x};
        const auto x = static_cast<std::int64_t>(std::floor(positions[i].x / kCellSize));
        const auto z = static_cast<std::int64_t>(std::floor(positions[i].z / kCellSize));

        const Vec3 wanted = heading * agent.speed;
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        Vec3 push{0};
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            // The three cells of a column lie side by side in key order.
            const auto from = std::lower_bound(cells.begin(), cells.end(), std::pair{KeyOf(x + dx, z - 1), 0}, byKey);
            const auto to = std::upper_bound(from, cells.end(), std::pair{KeyOf(x + dx, z + 1), 0}, byKey);
            for (auto at = from; at != to; ++at) {
                const int other = at->second;
                if (other == i) continue;
                // Where the other will be nearest, if both keep their velocities for a moment.
                const Vec3 offset = Flat(positions[other] - positions[i]);
                const Vec3 closing = wanted - Flat(agents[other]->velocity);
                const float approach = glm::dot(offset, closing);
                if (approach <= 0) continue;  // drawing apart
                const float when = std::min(approach / SquaredLength(closing), kLookAhead);
                const Vec3 nearest = offset - closing * when;
                const float clearance = agent.radius + agents[other]->radius + kMargin;
                const float squaredMiss = SquaredLength(nearest);
                if (squaredMiss >= clearance * clearance) continue;
                const float side = glm::dot(nearest, right) > kHeadOn ? -1.0f : 1.0f;
                push += right * (side * (1 - when / kLookAhead) * (1 - std::sqrt(squaredMiss) / clearance));
            }
        }
        if (push == Vec3{0}) continue;
        Vec3 sidestep = push * (agent.speed * kStrength * fade);
        const float most = agent.speed * kMostSidestep;
        if (SquaredLength(sidestep) > most * most) sidestep = Normalized(sidestep) * most;
        agent.sidestep = sidestep;
    }
}

}  // namespace engine
