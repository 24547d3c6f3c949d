#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/WalkableArea.h"
#include "support/Sandbox.h"

/// A sandbox with a navigation surface and verbs to lay floors and obstacles, build the mesh and walk agents on it.
class NavigationTest : public testing::Test {
protected:
    static constexpr float kRadius = 0.3f;  // the surface's default agent radius

    NavigationTest() { surface = &engine::Object::Create("Surface").Add<engine::NavSurface>(); }

    engine::WalkableArea& Floor(engine::Vec3 center, engine::Vec2 size) {
        auto& floor = engine::Object::Create("Floor").Add<engine::WalkableArea>();
        floor.GetObject().SetPosition(center);
        floor.size = size;
        return floor;
    }

    /// A box standing on the floor at `center`.
    engine::NavObstacle& Obstacle(engine::Vec3 center, engine::Vec3 size) {
        auto& obstacle = engine::Object::Create("Obstacle").Add<engine::NavObstacle>();
        obstacle.GetObject().SetPosition(center + engine::Vec3{0, size.y * 0.5f, 0});
        obstacle.size = size;
        return obstacle;
    }

    engine::NavAgent& Agent(engine::Vec3 at, const std::string& name = "Agent") {
        auto& agent = engine::Object::Create(name).Add<engine::NavAgent>();
        agent.GetObject().SetPosition(at);
        return agent;
    }

    void Build() {
        engine::Task<> rebuild = surface->Rebuild();
        ASSERT_TRUE(sandbox.RunUntil([&] { return !rebuild.IsRunning(); }, 5));
    }

    engine::NavMesh& Mesh() { return *surface->Mesh(); }

    /// Runs until every agent has arrived; false when one has not within the time.
    [[nodiscard]] bool WalkAll(std::initializer_list<engine::NavAgent*> agents, float seconds = 20) {
        return sandbox.RunUntil(
            [&] { return std::all_of(agents.begin(), agents.end(), [](auto* agent) { return agent->HasArrived(); }); },
            seconds);
    }

    static bool Inside(engine::Vec3 point, engine::Vec3 min, engine::Vec3 max) {
        return point.x > min.x && point.x < max.x && point.z > min.z && point.z < max.z;
    }

    Sandbox sandbox;
    engine::NavSurface* surface = nullptr;
};
