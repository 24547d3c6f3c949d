/*
 * Measures how long the engine takes for a frame in a crowded scene made of plain engine objects.
 * The scene is filled with still furniture, triggers, obstacles and agents that keep walking; then
 * the navigation surface is built and a warm-up runs before the timed frames. The result is one
 * printed line with the mean, the 99th percentile and the slowest frame.
 */
#include "bench/EngineBench.h"

#include <fmt/format.h>

#include <chrono>
#include <numeric>

#include "engine/Engine.h"
#include "engine/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

// The step is simulated time: 3000 frames cover 100 seconds of the scene, however long they take
// to compute.
constexpr float kFrame = 1.0f / 30;
constexpr float kYard = 60;
constexpr int kRooms = 200;
constexpr int kFurniturePerRoom = 39;
constexpr int kTriggers = 600;
constexpr int kAgents = 150;
constexpr int kFrames = 3000;

engine::Vec3 RandomPoint() {
    return {engine::Random::Range(-kYard / 2, kYard / 2), 0, engine::Random::Range(-kYard / 2, kYard / 2)};
}

/// Sends each agent to a new random point when it arrives, as guests wander between their errands.
class Wanderer : public engine::Behaviour {
public:
    // Runs without a null check, so the agent has to be assigned before the first frame.
    void OnFrame() override {
        if (agent->HasArrived()) agent->SetDestination(RandomPoint());
    }
    engine::Ref<engine::NavAgent> agent;
};

void BuildScene() {
    auto& ground = engine::Object::Create("Ground");
    ground.Add<engine::WalkableArea>().size = {kYard, kYard};
    ground.Add<engine::NavSurface>();
    for (int room = 0; room < kRooms; ++room) {
        auto& roomObject = engine::Object::Create(fmt::format("Room_{}", room));
        roomObject.SetPosition(RandomPoint());
        for (int item = 0; item < kFurniturePerRoom; ++item) {
            // Integer arithmetic lays the items out in rows of five: item 38 stands at x 3, z 7,
            // relative to its room.
            engine::Object::Create(fmt::format("Item_{}", item), &roomObject).SetLocalPosition({item % 5, 0, item / 5});
        }
    }
    for (int i = 0; i < kTriggers; ++i) {
        auto& zone = engine::Object::Create(fmt::format("Zone_{}", i));
        zone.SetPosition(RandomPoint());
        auto& box = zone.Add<engine::BoxCollider>();
        box.SetTrigger(true);
    }
    for (int i = 0; i < 20; ++i) {
        auto& obstacle = engine::Object::Create(fmt::format("Pillar_{}", i));
        // Raised by half of its height of 2, so that a box centred on its object reaches from the
        // ground up to 2.
        obstacle.SetPosition(RandomPoint() + engine::Vec3{0, 1, 0});
        obstacle.Add<engine::NavObstacle>().size = {1.5f, 2, 1.5f};
    }
    for (int i = 0; i < kAgents; ++i) {
        auto& walker = engine::Object::Create(fmt::format("Walker_{}", i));
        walker.SetPosition(RandomPoint());
        walker.Add<engine::CapsuleCollider>().SetBlocking(false);
        auto& agent = walker.Add<engine::NavAgent>();
        walker.Add<Wanderer>().agent = agent;
    }
}

}  // namespace

namespace bench {

void RunEngineBench() {
    engine::ApplicationSettings settings;
    settings.productName = "Vacancy bench";
    settings.virtualClockStart = engine::DateTime{};
    engine::Application application(std::move(settings));
    engine::AddEngineTypes(engine::Service<engine::TypeRegistry>());
    BuildScene();

    // The rebuild is spread over frames, so they have to be run until it ends. The agents need the
    // finished surface to find their ways, and none of this work is timed.
    engine::Task<> rebuild = engine::Scenes::Find<engine::NavSurface>()->Rebuild();
    while (rebuild.IsRunning()) application.RunFrame(kFrame);
    // Two simulated seconds of warm-up, so the first routes of all the agents do not weigh on the
    // results.
    for (int i = 0; i < 60; ++i) application.RunFrame(kFrame);

    std::vector<double> times;
    // Room for every sample is taken in advance, so the vector does not grow between timed frames.
    times.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        application.RunFrame(kFrame);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    int walking = 0;
    for (const auto& agent : engine::Scenes::FindAll<engine::NavAgent>()) walking += glm::length(agent->Velocity()) > 0;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
    // Sorting serves the percentile and the maximum. With 3000 samples the index is 2970, which
    // leaves 29 slower frames above it.
    std::ranges::sort(times);
    // The total counts each room with its 39 items as 40 objects, and the 21 are the 20 pillars
    // and the ground: 8000 + 600 + 150 + 21 = 8771. It has to be kept in step with BuildScene by
    // hand.
    fmt::print(
        "engine frame, {} objects, {} triggers, {} agents ({} walking at the end): mean {:.3f} ms, p99 {:.3f} ms, max "
        "{:.3f} ms\n",
        kRooms * (kFurniturePerRoom + 1) + kTriggers + kAgents + 21, kTriggers, kAgents, walking, mean,
        times[times.size() * 99 / 100], times.back());
}

}  // namespace bench
