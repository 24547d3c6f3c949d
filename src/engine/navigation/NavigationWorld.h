#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/navigation/AgentAvoidance.h"
#include "engine/navigation/FootprintShape.h"

namespace engine {

class Footprint;
class NavAgent;
class NavMesh;
class NavSurface;

/// What navigation keeps across the scene: the running footprints, surface and agents. Each frame, in the agents'
/// phase, it builds the queued tiles, plans the agents whose paths a rebuild touched, and moves the agents.
class NavigationWorld : public Tracked {
public:
    /// Plans made in one frame for agents that wait for the mesh or whose paths a rebuild crossed; the others keep
    /// their old paths until their turn.
    static constexpr int kPlansPerFrame = 16;

    NavigationWorld();

    void AddFootprint(Footprint& footprint);
    void RemoveFootprint(Footprint& footprint);
    /// The shapes of the running footprints of one scene, in the order they started.
    std::vector<FootprintShape> ShapesIn(const std::string& scene) const;

    void AddSurface(NavSurface& surface);
    void RemoveSurface(NavSurface& surface);
    /// The running surface's mesh; null when none runs or it was never built.
    NavMesh* Mesh() const;

    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);

private:
    void Step();
    void PlanWaiting(NavMesh& mesh);

    std::vector<Footprint*> footprints;
    std::vector<NavAgent*> agents;
    NavSurface* surface = nullptr;
    std::size_t planCursor = 0;
    AgentAvoidance avoidance;
};

}  // namespace engine
