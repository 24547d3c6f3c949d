#pragma once

#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"

namespace engine {

/// Walks its object over the navigation mesh to a destination: it speeds up, brakes to stop at the goal and turns to
/// face where it goes. The path is planned at once, so what it reports is right as soon as a destination is set.
/// Disabling it drops the path.
class NavAgent : public Behaviour {
public:
    static constexpr float kNoDistance = std::numeric_limits<float>::infinity();

    void OnEnable() override;
    void OnDisable() override;

    /// Snaps `goal` to the mesh and plans the way there. Before any mesh is built, the request waits (IsPending). False
    /// when no walkable point lies near the goal or the agent, which is logged.
    bool SetDestination(Vec3 goal);
    /// Where the path ends: the goal snapped to the mesh, or the end of a partial path.
    Vec3 Destination() const { return corners.empty() ? requested : corners.back(); }
    /// Along the path; infinite while a request waits; 0 with no path.
    float RemainingDistance() const;
    PathStatus Status() const { return status; }
    bool IsPending() const { return pending; }
    /// Within the stopping distance of the end of its path, complete or partial; true with no path.
    bool HasArrived() const;

    /// A stopped agent brakes and keeps its path, to go on when it is released.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Moves to the nearest mesh point at once, and plans again from there if it was going somewhere.
    void Warp(Vec3 position);
    /// What it moved by in the last frame, per second; exactly 0 at rest.
    Vec3 Velocity() const { return velocity; }

    /// Metres a second.
    float speed = 3.5f;
    /// Metres a second, each second, to speed up and to brake.
    float acceleration = 8;
    /// Degrees a second.
    float angularSpeed = 720;
    float stoppingDistance = 0;
    /// Kept from other agents when passing them.
    float radius = 0.3f;
    /// Whether the agent turns its object to face where it walks.
    bool turns = true;

    DESIGNER_FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, turns)

private:
    friend class NavigationWorld;
    friend class AgentAvoidance;

    void Plan(NavMesh& mesh);
    void Advance(NavMesh& mesh, float delta);
    /// Whether the rest of the path runs through any of these ground-plane boxes.
    bool Crosses(const std::vector<std::pair<Vec2, Vec2>>& boxes) const;
    bool IsWalking() const { return !corners.empty() && !arrived; }
    /// The direction of the next corner, flat.
    Vec3 Heading(Vec3 position) const;
    void DropPath();
    void Turn(Vec3 moved, float delta);

    std::vector<Vec3> corners;
    /// The length of the path from each corner to its end.
    std::vector<float> tails;
    std::size_t next = 0;
    Vec3 requested{0};
    Vec3 velocity{0};
    Vec3 sidestep{0};
    float pace = 0;
    PathStatus status = PathStatus::Complete;
    bool pending = false;
    bool needsPlan = false;
    bool arrived = true;
    bool stopped = false;
};

}  // namespace engine
