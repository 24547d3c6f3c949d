/*
 * Walks agents over a small navigation mesh and checks where they go, how far they say they have
 * left and when they count as arrived. SetUp lays a floor with a crate and builds the mesh; a test
 * that adds geometry must build again before agents can take it into account. SetDestination finds
 * the path, the sandbox's frames move the agent along it, and the tests wait for HasArrived under
 * a time limit. Further tests cover goals out of reach, agents in each other's way, and stopping,
 * warping and disabling.
 */
#include "NavigationFixture.h"

using namespace engine;

namespace {

/// A room of 20 by 10 metres with a crate in the middle.
class NavAgentTest : public NavigationTest {
protected:
    // These are the crate's edges on the ground, and must match the Obstacle in SetUp: centre 10
    // and 5, size 4, so 8 to 12 and 3 to 7.
    static constexpr Vec3 kCrateMin{8, 0, 3}, kCrateMax{12, 0, 7};

    void SetUp() override {
        Floor({10, 0, 5}, {20, 10});
        Obstacle({10, 0, 5}, {4, 1, 4});
        // Comes last, since the mesh is made from the floor and obstacles present at the time.
        Build();
    }

    /// Runs until the agents arrive, and fails when one of them cuts through the crate on the way.
    [[nodiscard]] bool WalkAvoidingCrate(std::initializer_list<NavAgent*> agents, float seconds = 20) {
        return sandbox.RunUntil(
            [&] {
                for (NavAgent* agent : agents) {
                    // The box is drawn in by 0.1 m on each side, so brushing the crate's edge is
                    // no failure. A failure is noted here, but the walk goes on.
                    EXPECT_FALSE(Inside(agent->Position(), kCrateMin + Vec3{0.1f}, kCrateMax - Vec3{0.1f}))
                        << agent->Name() << " at " << agent->Position().x << ", " << agent->Position().z;
                }
                return std::all_of(agents.begin(), agents.end(), [](NavAgent* agent) { return agent->HasArrived(); });
            },
            seconds);
    }
};

TEST_F(NavAgentTest, AgentsReachGoalsRoundAnObstacleAndRestThere) {
    struct Case {
        Vec3 from, to;
    };
    // The straight line of each case runs through the crate's centre, so none can be walked
    // without a detour.
    for (const Case& c : {Case{{1, 0, 5}, {19, 0, 5}}, {{10, 0, 1}, {10, 0, 9}}, {{2, 0, 9}, {18, 0, 1}}}) {
        NavAgent& agent = Agent(c.from);
        ASSERT_TRUE(agent.SetDestination(c.to));
        EXPECT_FALSE(agent.HasArrived());
        ASSERT_TRUE(WalkAvoidingCrate({&agent}));
        EXPECT_LT(glm::distance(agent.Position(), c.to), 1e-3f);
        EXPECT_EQ(agent.Status(), PathStatus::Complete);
        EXPECT_EQ(agent.Velocity(), Vec3{0});
        EXPECT_EQ(agent.RemainingDistance(), 0);
        // The agent goes before the next case starts, as agents step round each other and it could
        // bend the next one's way.
        agent.GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

TEST_F(NavAgentTest, RemainingDistanceIsRightAtOnceAndFollowsThePath) {
    NavAgent& agent = Agent({1, 0, 5});
    agent.SetDestination({19, 0, 5});
    EXPECT_FALSE(agent.IsPending());
    const float length = Navigation::FindPath({1, 0, 5}, {19, 0, 5}).Length();
    EXPECT_NEAR(agent.RemainingDistance(), length, 1e-3f);
    // The straight line is only 18 m long.
    EXPECT_GT(agent.RemainingDistance(), 18.5f) << "round the crate, not through it";

    sandbox.Run(1);
    const float walked = length - agent.RemainingDistance();
    EXPECT_GT(walked, 2);
    // One second has passed, so the agent cannot have covered more than its speed in metres;
    // starting up may cost it some of that.
    EXPECT_LE(walked, agent.speed + 1e-3f);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 1e-3f);

    // A new goal replaces the path at once, as a queue moving up does.
    agent.SetDestination(agent.Position());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_TRUE(agent.HasArrived());
}

TEST_F(NavAgentTest, AGoalSetBeforeTheMeshExistsWaitsForIt) {
    // Takes away the only mesh but leaves the floor, from which the later surface can build.
    surface->GetObject().Destroy();
    sandbox.RunFrames(1);
    NavSurface& later = Object::Create("Later").Add<NavSurface>();
    NavAgent& agent = Agent({1, 0, 1});
    ASSERT_TRUE(agent.SetDestination({4, 0, 1}));
    // SetDestination has accepted the goal without a path. The distance is then a special value,
    // so that waiting is not mistaken for having arrived.
    EXPECT_TRUE(agent.IsPending());
    EXPECT_EQ(agent.RemainingDistance(), NavAgent::kNoDistance);
    EXPECT_FALSE(agent.HasArrived());

    // The rebuild is a task that finishes while frames run, so the sandbox must keep running until
    // it is done.
    Task<> rebuild = later.Rebuild();
    ASSERT_TRUE(sandbox.RunUntil([&] { return !rebuild.IsRunning(); }, 5));
    ASSERT_TRUE(WalkAll({&agent}));
    EXPECT_LT(glm::distance(agent.Position(), Vec3{4, 0, 1}), 1e-3f);
}

TEST_F(NavAgentTest, TheEndOfAPartialPathCountsAsArrival) {
    // An island from x = 38 to 42, while the room ends at 20. The goal is walkable, but no way
    // leads there.
    Floor({40, 0, 5}, {4, 4});
    Build();
    NavAgent& agent = Agent({1, 0, 5});
    agent.SetDestination({40, 0, 5});
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
    ASSERT_TRUE(WalkAvoidingCrate({&agent}));
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
    EXPECT_NEAR(agent.Position().x, 20 - kRadius, 0.05f);
    // Destination gives the end of the path, not the goal on the island that was asked for.
    EXPECT_EQ(agent.Position(), agent.Destination());
}

TEST_F(NavAgentTest, AnUnreachableGoalIsAnErrorAndTheAgentStays) {
    NavAgent& agent = Agent({1, 0, 5});
    ExpectError("finds no walkable way");
    // Unlike the goal on an island, this one has no floor anywhere near it, so there is not even a
    // partial path.
    EXPECT_FALSE(agent.SetDestination({60, 0, 60}));
    EXPECT_EQ(agent.Status(), PathStatus::Invalid);
    EXPECT_FALSE(agent.HasArrived());
    sandbox.Run(0.5f);
    EXPECT_EQ(agent.Position(), (Vec3{1, 0, 5}));
}

TEST_F(NavAgentTest, AnObstacleAddedWhileAnAgentWalksIsWalkedRound) {
    NavAgent& agent = Agent({1, 0, 1});
    agent.SetDestination({19, 0, 1});
    sandbox.Run(1);
    // A wall across the way ahead, open at the far side of the room.
    Obstacle({15, 0, 3}, {1, 1, 6});
    Task<> rebuild = surface->Rebuild();
    bool rebuilt = false;
    ASSERT_TRUE(sandbox.RunUntil([&] {
        // The flag is set after this check, so the wall counts only once the new mesh is ready;
        // until then the agent may follow its old path. The wall spans 14.5 to 15.5, drawn in here
        // by 0.1 m.
        if (rebuilt) EXPECT_FALSE(Inside(agent.Position(), {14.6f, 0, 0}, {15.4f, 0, 6})) << agent.Position().x;
        rebuilt = rebuilt || !rebuild.IsRunning();
        return agent.HasArrived();
    }));
    // Had the agent arrived before the rebuild was done, the check above would never have run.
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    EXPECT_LT(glm::distance(agent.Position(), Vec3{19, 0, 1}), 1e-3f);
}

TEST_F(NavAgentTest, TwoAgentsCrossingStepRoundEachOtherAndBothArrive) {
    struct Case {
        Vec3 aFrom, aTo, bFrom, bTo;
    };
    // Both pairs have ways of equal length that meet halfway, at x = 4 in the first case and at
    // (16.5, 5) in the second, so the agents get there together unless one gives way.
    for (const Case& c : {Case{{1, 0, 9}, {7, 0, 9}, {7, 0, 9}, {1, 0, 9}},         // head-on, along a wall
                          Case{{14, 0, 1}, {19, 0, 9}, {19, 0, 1}, {14, 0, 9}}}) {  // crossing diagonally
        NavAgent& a = Agent(c.aFrom, "A");
        NavAgent& b = Agent(c.bFrom, "B");
        a.SetDestination(c.aTo);
        b.SetDestination(c.bTo);
        float closest = INFINITY;
        ASSERT_TRUE(sandbox.RunUntil(
            [&] {
                closest = std::min(closest, glm::distance(a.Position(), b.Position()));
                return a.HasArrived() && b.HasArrived();
            },
            10));
        EXPECT_LT(glm::distance(a.Position(), c.aTo), 1e-3f);
        EXPECT_LT(glm::distance(b.Position(), c.bTo), 1e-3f);
        // The bound is one radius and not the sum of two, so the bodies may overlap a little in
        // passing.
        EXPECT_GT(closest, a.radius) << "they stepped aside";
        a.GetObject().Destroy();
        b.GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

TEST_F(NavAgentTest, AStandingAgentIsNotPushedAndDoesNotKeepAnotherFromItsGoal) {
    NavAgent& seated = Agent({4, 0, 8});
    NavAgent& walker = Agent({1, 0, 8});
    // The goal is 0.2 m beyond the standing agent, so the walker has to get past it and then rest
    // right beside it.
    walker.SetDestination({4.2f, 0, 8});
    ASSERT_TRUE(WalkAll({&walker}));
    EXPECT_LT(glm::distance(walker.Position(), Vec3{4.2f, 0, 8}), 1e-3f);
    EXPECT_EQ(seated.Position(), (Vec3{4, 0, 8}));
}

TEST_F(NavAgentTest, StoppingDistanceStoppedFlagAndWarp) {
    NavAgent& agent = Agent({1, 0, 1});
    agent.stoppingDistance = 1;
    agent.SetDestination({6, 0, 1});
    ASSERT_TRUE(WalkAll({&agent}));
    EXPECT_NEAR(agent.RemainingDistance(), 1, 0.01f);
    EXPECT_EQ(agent.Velocity(), Vec3{0});

    agent.stoppingDistance = 0;
    agent.SetDestination({1, 0, 1});
    sandbox.Run(0.5f);
    agent.SetStopped(true);
    // A second is allowed for braking before the position is noted and compared.
    sandbox.Run(1);
    const Vec3 held = agent.Position();
    sandbox.RunFrames(2);
    EXPECT_EQ(agent.Position(), held) << "it braked and waits";
    EXPECT_EQ(agent.Velocity(), Vec3{0});
    EXPECT_FALSE(agent.HasArrived());
    // The destination outlives the stop, so the walk goes on without a new SetDestination.
    agent.SetStopped(false);
    ASSERT_TRUE(WalkAll({&agent}));

    // Off the mesh, inside the crate's margin: it lands on the nearest walkable point and walks on from there.
    agent.SetDestination({1, 0, 9});
    // The crate begins at x = 8 and the mesh keeps kRadius away from it, so the nearest walkable
    // point is at 8 - kRadius. The destination stays, and the path is found anew from there.
    agent.Warp({7.9f, 0, 5});
    EXPECT_NEAR(agent.Position().x, kCrateMin.x - kRadius, 0.05f);
    EXPECT_NEAR(agent.RemainingDistance(), Navigation::FindPath(agent.Position(), {1, 0, 9}).Length(), 1e-3f);
    ASSERT_TRUE(WalkAll({&agent}));
    EXPECT_LT(glm::distance(agent.Position(), Vec3{1, 0, 9}), 1e-3f);

    ExpectError("not a number");
    agent.Warp({NAN, 0, 0});
    EXPECT_EQ(agent.Position(), (Vec3{1, 0, 9}));
}

TEST_F(NavAgentTest, ADisabledAgentStandsStillAndDropsItsPath) {
    NavAgent& agent = Agent({1, 0, 1});
    agent.SetDestination({6, 0, 1});
    sandbox.Run(0.5f);
    agent.SetEnabled(false);
    const Vec3 at = agent.Position();
    sandbox.Run(1);
    EXPECT_EQ(agent.Position(), at);
    EXPECT_EQ(agent.Velocity(), Vec3{0});
    agent.SetEnabled(true);
    // The path was dropped when the agent was disabled, so it does not resume its walk to x = 6;
    // without a path it counts as arrived.
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavAgentTest, AnAgentTurnsToFaceItsWayUnlessTurningIsOff) {
    NavAgent& turning = Agent({1, 0, 1}, "Turning");
    NavAgent& fixed = Agent({1, 0, 9}, "Fixed");
    fixed.turns = false;
    turning.SetDestination({6, 0, 1});
    fixed.SetDestination({6, 0, 9});
    sandbox.Run(0.5f);
    EXPECT_NEAR(turning.Forward().x, 1, 1e-3f);
    // It walks along x like the other agent but still faces along z, as it did at the start.
    EXPECT_NEAR(fixed.Forward().z, 1, 1e-3f);
}

}  // namespace
