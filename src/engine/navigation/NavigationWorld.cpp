/*
 * Keeps plain pointers to the running footprints, agents and one surface, and drives them from a
 * step registered in the agents' phase. A step advances the mesh build, marks agents whose paths
 * cross settled tiles, plans a limited number of them, then steers and moves them all. The
 * pointers are not owned, so whatever is added must be removed before it dies.
 */
#include "engine/navigation/NavigationWorld.h"

#include "engine/navigation/Footprint.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Application.h"

namespace engine {

NavigationWorld::NavigationWorld() {
    Application::Current().AddSystem(Phase::Agents, Guarded(this, [this] { Step(); }));
}

void NavigationWorld::AddFootprint(Footprint& footprint) { footprints.push_back(&footprint); }

void NavigationWorld::RemoveFootprint(Footprint& footprint) { std::erase(footprints, &footprint); }

std::vector<FootprintShape> NavigationWorld::ShapesIn(const std::string& scene) const {
    std::vector<FootprintShape> shapes;
    for (const Footprint* footprint : footprints) {
        if (footprint->GetObject().SceneName() == scene) shapes.push_back(footprint->Shape());
    }
    return shapes;
}

void NavigationWorld::AddSurface(NavSurface& added) {
    if (surface && surface != &added) {
        Log::Error(fmt::format("The navigation surface {} is ignored: {} already runs", added.GetObject().Path(),
                               surface->GetObject().Path()));
        return;
    }
    surface = &added;
}

void NavigationWorld::RemoveSurface(NavSurface& removed) {
    // A surface that AddSurface turned away must not clear the one that runs.
    if (surface != &removed) return;
    surface = nullptr;
}

NavMesh* NavigationWorld::Mesh() const { return surface ? surface->Mesh() : nullptr; }

void NavigationWorld::AddAgent(NavAgent& agent) { agents.push_back(&agent); }

void NavigationWorld::RemoveAgent(NavAgent& agent) {
    const auto at = std::find(agents.begin(), agents.end(), &agent);
    if (at == agents.end()) return;
    // Keeps the cursor on the same agent: with it at 3, erasing index 1 shifts that agent to index
    // 2.
    if (static_cast<std::size_t>(at - agents.begin()) < planCursor) --planCursor;
    agents.erase(at);
}

void NavigationWorld::Step() {
    NavMesh* mesh = Mesh();
    if (!mesh) return;
    NavMesh::StepResult built = mesh->Step();
    if (!built.settled.empty()) {
        for (NavAgent* agent : agents) {
            if (agent->Crosses(built.settled)) agent->needsPlan = true;
        }
    }
    // Plans wait until the build is over, so that no path is laid over a mesh still changing.
    if (!mesh->IsEmpty() && !mesh->IsBuilding()) PlanWaiting(*mesh);

    const float delta = Time::Delta();
    if (delta > 0 && !agents.empty()) {
        avoidance.Steer(agents);
        for (NavAgent* agent : agents) agent->Advance(*mesh, delta);
    }
    // Last, because the awaiters of a rebuild go on inside Complete, and may start another.
    for (const Completion<>& finished : built.finished) finished.Complete();
}

void NavigationWorld::PlanWaiting(NavMesh& mesh) {
    int planned = 0;
    // One round of the list at most, so the loop ends when few agents wait. The cursor outlives
    // the frame, which gives late agents their turn: 40 waiting agents are planned as 16, 16 and
    // 8.
    for (std::size_t seen = 0; seen < agents.size() && planned < kPlansPerFrame; ++seen) {
        if (planCursor >= agents.size()) planCursor = 0;
        NavAgent& agent = *agents[planCursor++];
        if (!agent.needsPlan) continue;
        agent.Plan(mesh);
        ++planned;
    }
}

}  // namespace engine
