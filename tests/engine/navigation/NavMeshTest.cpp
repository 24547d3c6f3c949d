/*
 * Checks how floors and obstacles become a walkable mesh and what the Navigation queries answer
 * from it. The fixture supplies a sandbox and one surface; a test lays its footprints, rebuilds
 * through that surface and then queries the mesh. Footprints reach the queries through a rebuild,
 * so a change to a floor or obstacle shows up after the next one. Build() runs frames until the
 * rebuild has ended, while tests about timing keep the Task from Rebuild() and step the frames
 * themselves.
 */
#include "NavigationFixture.h"

using namespace engine;

namespace {

constexpr float kNear = 0.2f;  // how far the game looks for the mesh round a point

TEST_F(NavigationTest, TheMeshLiesAtFloorHeightAndKeepsTheRadiusFromEdgesAndObstacles) {
    Floor({5, 0, 5}, {10, 10});
    Floor({20, 1.5f, 5}, {4, 4});
    Obstacle({5, 0, 5}, {2, 1, 6});
    Build();

    struct Case {
        Vec3 point;
        bool onMesh;
    };
    // The obstacle covers x from 4 to 6 and z from 2 to 8. With the radius of 0.3 the mesh stops
    // at x = 3.7, so 3.6 is on it and 3.8 is not.
    for (const Case& c : {Case{{1, 0, 1}, true},
                          {{20, 1.5f, 5}, true},
                          {{1, 0.05f, 1}, false},  // a cell above the floor, where the mesh would be uncorrected
                          {{0.1f, 0, 5}, false},   // within the radius of the floor's edge
                          {{5, 0, 5}, false},      // inside the obstacle
                          {{3.6f, 0, 5}, true},    // just beyond the obstacle's radius
                          {{3.8f, 0, 5}, false}}) {
        EXPECT_EQ(Navigation::IsOnMesh(c.point), c.onMesh) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }

    // The floor begins at x = 0 and the mesh at 0.3, so this point is 0.15 short of it. That is
    // within kNear, and the search answers with the mesh's edge.
    const auto nearEdge = Navigation::NearestPoint({0.15f, 0, 5}, kNear);
    ASSERT_TRUE(nearEdge);
    EXPECT_NEAR(nearEdge->x, kRadius, 0.01f);
    EXPECT_EQ(nearEdge->y, 0);
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, kNear)) << "the obstacle's middle is metres from the mesh";
    // Height counts in the search too: 0.5 above the floor is farther than 0.2.
    EXPECT_FALSE(Navigation::NearestPoint({1, 0.5f, 1}, kNear));
}

TEST_F(NavigationTest, APathGoesRoundAnObstacleAndOneToAnIslandIsPartial) {
    Floor({5, 0, 5}, {10, 10});
    Obstacle({5, 0, 5}, {2, 1, 6});
    Floor({30, 0, 5}, {4, 4});
    Build();

    const NavPath round = Navigation::FindPath({1, 0, 5}, {9, 0, 5});
    EXPECT_EQ(round.status, PathStatus::Complete);
    // The straight way is 8 long and runs through the obstacle. Going round one of its ends takes
    // roughly 11, so a length over 8.5 rules out a cut through it.
    EXPECT_GT(round.Length(), 8.5f);
    EXPECT_NEAR(glm::distance(round.End(), Vec3{9, 0, 5}), 0, 1e-3f);
    // Corners alone could lie outside while the line between two of them crosses the box, so
    // points along each segment are sampled. The box is the bare obstacle without the radius, and
    // Inside() ignores height.
    for (std::size_t i = 1; i < round.corners.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.05f) {
            EXPECT_FALSE(Inside(Lerp(round.corners[i - 1], round.corners[i], t), {4, 0, 2}, {6, 0, 8}));
        }
    }

    // The first floor ends at x = 10 and the island begins at 28. A partial path still leads to
    // the mesh's edge on the near side, about x = 9.7.
    const NavPath toIsland = Navigation::FindPath({1, 0, 5}, {30, 0, 5});
    EXPECT_EQ(toIsland.status, PathStatus::Partial);
    EXPECT_GT(toIsland.End().x, 9);
    EXPECT_LT(toIsland.End().x, 10);

    // A goal with no mesh near it gives an invalid path, not a partial one, and so does a goal
    // that is not a number.
    EXPECT_EQ(Navigation::FindPath({1, 0, 5}, {50, 0, 50}).status, PathStatus::Invalid);
    EXPECT_EQ(Navigation::FindPath({1, 0, 5}, {NAN, 0, 5}).status, PathStatus::Invalid);
    EXPECT_FALSE(Navigation::NearestPoint({INFINITY, 0, 5}, kNear));
}

TEST_F(NavigationTest, NothingIsFoundBeforeTheFirstBuild) {
    Floor({5, 0, 5}, {10, 10});
    // The floor is there but no rebuild has run, so the queries must give their empty answers
    // without a mesh to read.
    EXPECT_FALSE(Navigation::IsOnMesh({5, 0, 5}));
    EXPECT_FALSE(Navigation::NearestPoint({5, 0, 5}, kNear));
    EXPECT_EQ(Navigation::FindPath({1, 0, 1}, {9, 0, 9}).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, ARebuildTouchesOnlyTheTilesWhoseFootprintsChanged) {
    Floor({0, 0, 0}, {40, 40});
    Build();
    // The version serves as a count of rebuilt tiles: the last step here expects it to grow by
    // exactly one for one changed tile.
    const std::uint64_t full = Mesh().Version();
    EXPECT_GE(full, 9u);

    Build();
    EXPECT_EQ(Mesh().Version(), full) << "nothing changed";

    // Well inside one tile, beyond the reach of its neighbours.
    const float tile = Mesh().Settings().TileSize();
    Obstacle({tile * 0.5f, 0, tile * 0.5f}, {0.5f, 1, 0.5f});
    Build();
    EXPECT_EQ(Mesh().Version(), full + 1);
    EXPECT_FALSE(Navigation::IsOnMesh({tile * 0.5f, 0, tile * 0.5f}));
}

TEST_F(NavigationTest, FootprintsCountFromTheRebuildAfterTheyStartOrStop) {
    Floor({5, 0, 5}, {10, 10});
    // This floor spans x from 10 to 20 and meets the first one at x = 10, so the two join into one
    // mesh once both are active.
    WalkableArea& room = Floor({15, 0, 5}, {10, 4});
    room.GetObject().SetActive(false);
    Build();
    EXPECT_EQ(Navigation::FindPath({1, 0, 5}, {18, 0, 5}).status, PathStatus::Invalid);

    room.GetObject().SetActive(true);
    // Activating the object does not alter the mesh by itself; the old one stays in use until the
    // rebuild.
    EXPECT_FALSE(Navigation::IsOnMesh({18, 0, 5})) << "not before the rebuild";
    Build();
    EXPECT_EQ(Navigation::FindPath({1, 0, 5}, {18, 0, 5}).status, PathStatus::Complete);

    room.GetObject().SetActive(false);
    Build();
    EXPECT_FALSE(Navigation::IsOnMesh({18, 0, 5}));
}

TEST_F(NavigationTest, OverlappingRebuildsMergeAndEachFinishesWithTheMeshUpToDate) {
    // One tile a frame keeps a rebuild of four tiles running after a single frame, which leaves
    // time to make further requests while it is under way.
    surface->tilesPerFrame = 1;
    Floor({0, 0, 0}, {30, 30});
    Build();
    const float tile = Mesh().Settings().TileSize();
    // On the corners of tiles, so that each touches four of them.
    const Vec3 first{-tile, 0, -tile}, second{tile, 0, tile};

    NavObstacle& one = Obstacle(first, {1, 1, 1});
    Task<> early = surface->Rebuild();
    sandbox.RunFrames(1);
    ASSERT_TRUE(early.IsRunning()) << "a rebuild is spread over frames";
    // The world changes while the first request is still running: the second obstacle appears and
    // the first one stops. The two requests that follow see the same footprints, so the last has
    // nothing new to add and must still finish.
    Obstacle(second, {1, 1, 1});
    one.GetObject().SetActive(false);
    Task<> late = surface->Rebuild();
    Task<> again = surface->Rebuild();

    // When the early task ends, its tiles must show the newest footprints. The first obstacle has
    // stopped by then, so its place is walkable although the early request was made while it stood
    // there.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !early.IsRunning(); }, 5));
    EXPECT_TRUE(Navigation::IsOnMesh(first)) << "the later request replaced the earlier one for the same tiles";
    ASSERT_TRUE(sandbox.RunUntil([&] { return !late.IsRunning() && !again.IsRunning(); }, 5));
    EXPECT_FALSE(Navigation::IsOnMesh(second));
    EXPECT_TRUE(Navigation::IsOnMesh(first));
    EXPECT_FALSE(Mesh().IsBuilding());
}

TEST_F(NavigationTest, ARebuildUnderWayFinishesWhenItsSurfaceIsDestroyed) {
    Floor({0, 0, 0}, {60, 60});
    // The floor is large enough to need many frames, so the surface is destroyed with tiles still
    // to build. The task must end all the same, or whoever waits for it would wait on.
    Task<> rebuild = surface->Rebuild();
    sandbox.RunFrames(1);
    surface->GetObject().Destroy();
    sandbox.RunFrames(1);
    EXPECT_FALSE(rebuild.IsRunning());
    EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 0}));
}

TEST_F(NavigationTest, AfterARestartANewSurfaceBuildsAndAgentsWalkIt) {
    Floor({5, 0, 5}, {10, 10});
    Build();
    sandbox.Restart();
    EXPECT_FALSE(Navigation::IsOnMesh({5, 0, 5}));
    // Build() and Mesh() go through this pointer, so it must name the new surface before either is
    // used. The floor has to be laid again as well.
    surface = &Object::Create("Surface").Add<NavSurface>();
    Floor({5, 0, 5}, {10, 10});
    Build();
    NavAgent& agent = Agent({1, 0, 1});
    agent.SetDestination({9, 0, 9});
    ASSERT_TRUE(WalkAll({&agent}));
}

TEST_F(NavigationTest, RebuildsAreSpreadOverFrames) {
    Floor({0, 0, 0}, {60, 60});
    Task<> rebuild = surface->Rebuild();
    int frames = 0;
    // The limit of 100 frames ends the loop if the rebuild hangs, and the last check then fails.
    while (rebuild.IsRunning() && frames < 100) {
        sandbox.RunFrames(1);
        ++frames;
    }
    // At most tilesPerFrame tiles each frame, and at least the 13 by 13 tiles that the floor covers.
    EXPECT_GE(frames, 169 / surface->tilesPerFrame);
    EXPECT_FALSE(rebuild.IsRunning());
}

TEST_F(NavigationTest, SurfacesAndAgentsComeFromDesignerData) {
    Object& hall = sandbox.Spawn(R"(
children:
  Floor: {at: [5, 0, 5], WalkableArea: {size: [10, 10]}}
  Crate: {at: [5, 0.5, 5], NavObstacle: {size: [2, 1, 2]}}
  Guest: {at: [1, 0, 1], NavAgent: {speed: 2, stoppingDistance: 0.5, turns: false}}
)");
    // The spawned parts are built by the fixture's surface. The crate covers 4 to 6 in x and z,
    // which blocks the floor's middle and leaves (2, 0, 2) free.
    Build();
    EXPECT_FALSE(Navigation::IsOnMesh({5, 0, 5}));
    EXPECT_TRUE(Navigation::IsOnMesh({2, 0, 2}));
    const Ref<NavAgent> guest = hall.Find("Guest")->Get<NavAgent>();
    EXPECT_EQ(guest->speed, 2);
    EXPECT_EQ(guest->stoppingDistance, 0.5f);
    EXPECT_FALSE(guest->turns);
}

TEST_F(NavigationTest, ASecondSurfaceOrARebuildOfAStoppedOneIsAnError) {
    ExpectError("is ignored");
    Object::Create("Other").Add<NavSurface>();
    ExpectError("cannot rebuild");
    surface->GetObject().SetActive(false);
    // A refused rebuild hands back a task that is already over, so waiting for it cannot hang.
    EXPECT_FALSE(surface->Rebuild().IsRunning());
}

}  // namespace
