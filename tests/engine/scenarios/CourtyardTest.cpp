// A small courtyard from data: walkers patrol across a gate on a mesh that is rebuilt under their feet, driven by
// routines, with tweens on the gate's lamp. It plays the engine's systems together, then unloads in mid-flight.

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "support/Sandbox.h"

namespace {

using engine::Ref;

/// Walks its route a number of times, one leg after another, nodding at each point.
class Patroller : public engine::Behaviour {
public:
    // The punch is awaited, so a leg counts only once the nod is over; two laps of two points end
    // with legs at 4. The loop holds a reference into route across its waits, so route must not
    // change while a patrol runs.
    engine::Task<> Patrol() {
        for (int lap = 0; lap < laps; ++lap) {
            for (const Ref<engine::Object>& point : route) {
                agent->SetDestination(point->Position());
                co_await engine::Until([this] { return agent->HasArrived(); });
                co_await engine::Tweens::PunchScale(GetObject(), engine::Vec3{0.2f}, 0.3f);
                ++legs;
            }
        }
    }

    Ref<engine::NavAgent> agent;
    std::vector<Ref<engine::Object>> route;
    int laps = 1;
    int legs = 0;

    DESIGNER_FIELDS(agent, route, laps)
};

/// Counts who walks through it and lights its lamp for each.
class Gate : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (!other.Get<Patroller>()) return;
        ++crossings;
        // A walker may arrive while the lamp still punches for the one before. Ending that tween
        // and resetting the scale lets the new punch start from 1 and not from wherever the old
        // one stopped.
        engine::Tweens::Kill(*lamp);
        lamp->SetLocalScale(1);
        engine::Tweens::PunchScale(*lamp, engine::Vec3{0.5f}, 0.4f);
    }

    Ref<engine::Object> lamp;
    int crossings = 0;

    DESIGNER_FIELDS(lamp)
};

/// Builds the mesh, sends the walkers off, and once they are under way drops a crate in the yard and rebuilds.
class Director : public engine::Behaviour {
public:
    void OnStart() override { task = Direct(); }

    // Walkers need a mesh to walk on, so the first rebuild is awaited before a patrol begins.
    // Calling Patrol starts it, so the patrols run side by side, and awaiting them in turn takes
    // only as long as the slowest.
    engine::Task<> Direct() {
        co_await surface->Rebuild();
        for (const Ref<Patroller>& walker : walkers) patrols.push_back(walker->Patrol());
        // At speed 4 the default 1.5 seconds cover at most 6 of the 18 or more units to the first
        // point, so the crate lands during the first leg.
        co_await engine::Seconds(crateDelay);
        crate->SetActive(true);
        co_await surface->Rebuild();
        ++rebuiltWhileWalking;
        for (const engine::Task<>& patrol : patrols) co_await patrol;
        finished = true;
    }

    Ref<engine::NavSurface> surface;
    Ref<engine::Object> crate;
    std::vector<Ref<Patroller>> walkers;
    float crateDelay = 1.5f;
    engine::Task<> task;
    // Handles to the running patrols, for Direct to await and for a test to copy.
    std::vector<engine::Task<>> patrols;
    int rebuiltWhileWalking = 0;
    bool finished = false;

    DESIGNER_FIELDS(surface, crate, walkers, crateDelay)
};

// The gate's trigger is as wide as the ground, 24, so a walk between the points at z -9 and z 9
// cannot go round it at z 5. The hedge and crate boxes are repeated in the patrol test and must
// change together with these.
const Sandbox::Files kCourtyard = {
    {"templates/Walker.yaml", R"(
NavAgent: {speed: 4, radius: 0.3}
CapsuleCollider: {radius: 0.3, height: 1.8, blocking: false}
Patroller: {agent: ., laps: 2}
)"},
    {"scenes/Courtyard.yaml", R"(
children:
  Ground: {WalkableArea: {size: [24, 24]}, NavSurface: {}}
  Hedge: {at: [0, 1, 0], NavObstacle: {size: [8, 2, 1]}}
  Crate: {active: false, at: [4, 1, -4], NavObstacle: {size: [3, 2, 3]}}
  Gate:
    at: [0, 1, 5]
    BoxCollider: {trigger: true, size: [24, 2, 0.6]}
    Gate: {lamp: Lamp}
    children:
      Lamp: {at: [0, 2, 0]}
  Points:
    children:
      North: {at: [0, 0, 9]}
      South: {at: [0, 0, -9]}
  Walkers:
    children:
      Walker:
        use: Walker
        places: [[-7, 0, -9], [0, 0, -9], [7, 0, -9]]
        Patroller: {route: [/Points/North, /Points/South]}
  Director: {Director: {surface: /Ground, crate: /Crate, walkers: /Walkers/*}}
)"},
    {"scenes/Empty.yaml", "children: {}\n"},
};

class CourtyardTest : public testing::Test {
protected:
    // The types are registered before the load because the scene names them. The check is an
    // EXPECT since gtest's ASSERT macros return from the function and do not compile in a
    // constructor.
    CourtyardTest() : sandbox(kCourtyard) {
        sandbox.Types().Add<Patroller, Gate, Director>();
        engine::Task<> load = engine::Scenes::Load("Courtyard");
        EXPECT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 2));
        director = engine::Scenes::Find<Director>();
        gate = engine::Scenes::Find<Gate>();
    }

    // Compares on the ground plane and ignores y. Sizes are full extents, so the hedge's {8, 2, 1}
    // reaches 4 in x and 0.5 in z from its centre; a point on the edge is outside.
    static bool InsideBox(engine::Vec3 point, engine::Vec3 center, engine::Vec3 size) {
        return std::abs(point.x - center.x) < size.x / 2 && std::abs(point.z - center.z) < size.z / 2;
    }

    Sandbox sandbox;
    Ref<Director> director;
    Ref<Gate> gate;
};

TEST_F(CourtyardTest, WalkersPatrolThroughTheGateAroundWhatIsBuiltUnderThem) {
    ASSERT_TRUE(director);
    ASSERT_EQ(director->walkers.size(), 3u);
    bool stoodInSomething = false;
    // The condition also samples the walkers whenever it is asked, and the flag stays set once a
    // sample lands in a box. Four legs of at least 18 units at speed 4 take 18 seconds or more, so
    // 60 leaves room for detours and nods.
    const bool finished = sandbox.RunUntil(
        [&] {
            for (const Ref<Patroller>& walker : director->walkers) {
                const engine::Vec3 at = walker->Position();
                stoodInSomething |= InsideBox(at, {0, 0, 0}, {8, 2, 1});
                // Before the second rebuild is over, the mesh may still lead through the crate's
                // place, so standing there counts only afterwards.
                if (director->rebuiltWhileWalking > 0) stoodInSomething |= InsideBox(at, {4, 0, -4}, {3, 2, 3});
            }
            return director->finished;
        },
        60);

    ASSERT_TRUE(finished);
    EXPECT_EQ(director->rebuiltWhileWalking, 1);
    EXPECT_FALSE(stoodInSomething);
    // Each walker goes from the south to the north and back, twice: four times through the gate.
    EXPECT_EQ(gate->crossings, 12);
    for (const Ref<Patroller>& walker : director->walkers) {
        EXPECT_EQ(walker->legs, 4);
        EXPECT_NEAR(walker->Position().z, -9, 0.5f);
    }
}

TEST_F(CourtyardTest, UnloadingInMidFlightEndsRoutinesTweensAndAgentsQuietly) {
    // A crossing means the patrols have been started, so front() below has an element, and it has
    // just set off a punch on the lamp.
    ASSERT_TRUE(sandbox.RunUntil([&] { return gate->crossings > 0; }, 30));
    // Copies of the handles, because the director's own fields go away with its scene.
    engine::Task<> patrol = director->patrols.front();
    engine::Task<> direction = director->task;
    ASSERT_TRUE(patrol.IsRunning());

    engine::Task<> load = engine::Scenes::Load("Empty");
    ASSERT_TRUE(sandbox.RunUntil([&] { return !load.IsRunning(); }, 2));
    // Thirty frames are one second, longer than the lamp's 0.4 second punch, so anything left
    // running gets its chance to touch what is gone.
    sandbox.RunFrames(30);

    EXPECT_FALSE(director);
    EXPECT_FALSE(gate);
    EXPECT_FALSE(patrol.IsRunning());
    EXPECT_FALSE(direction.IsRunning());
    EXPECT_FALSE(engine::Scenes::IsLoaded("Courtyard"));
}

}  // namespace
