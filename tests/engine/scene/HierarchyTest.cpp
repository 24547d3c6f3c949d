/*
 * Builds small trees of objects in a sandbox and checks what parents mean for transforms, lookups,
 * sibling order and scene membership. World values are derived from the local ones up the chain of
 * parents, so the tests change a parent and then read the child. Most checks need no frame at all;
 * one runs a frame because a destroyed object leaves its parent's list only at the end of it.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

// Rotations leave small rounding errors, so vectors are compared by component with a tolerance.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class HierarchyTest : public testing::Test {
protected:
    Sandbox sandbox;
};

TEST_F(HierarchyTest, WorldTransformFollowsTheParentsLazily) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(2);
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), a turn of
    // 90 degrees about y takes it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), kRight);
    ExpectNear(child.WorldScale(), Vec3{2});

    parent.SetLocalPosition({0, 5, 0});
    ExpectNear(child.Position(), {2, 5, 0});
    ExpectNear(parent.ToLocal(child.Position()), {0, 0, 1});
    ExpectNear(parent.ToWorld({0, 0, 1}), {2, 5, 0});

    // The world position given is the parent's own, so the local one has to come out as zero.
    child.SetPosition({0, 5, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 0});
}

TEST_F(HierarchyTest, AnAxisOfScaleZeroGivesZeroInLocalSpace) {
    Object& flat = Object::Create("Flat");
    flat.SetLocalScale({1, 0, 1});
    // Going back to local space divides by the scale, which for y would be 7 / 0; the result is 0
    // and not infinity.
    ExpectNear(flat.ToLocal({1, 7, 2}), {1, 0, 2});
}

TEST_F(HierarchyTest, SetParentKeepsTheWorldTransformOrTheLocalOne) {
    Object& a = Object::Create("A");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalRotation(FromEuler({0, 90, 0}));
    a.SetLocalScale(2);
    Object& b = Object::Create("B");
    b.SetLocalPosition({1, 2, 3});

    // The world transform is kept by default, so the local one is worked out anew: under a parent
    // at x 5, turned by 90 degrees and scaled by 2, b gets the local position (-1.5, 1, -2).
    b.SetParent(&a);
    ExpectNear(b.Position(), {1, 2, 3});
    ExpectNear(b.WorldScale(), Vec3{1});
    ExpectNear(b.Forward(), kForward);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(b.Path(), "A/B");

    // Now the local values stay as they are and become the world ones, so b jumps from (1, 2, 3)
    // to (-1.5, 1, -2).
    b.SetParent(nullptr, Object::Keep::Local);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(b.Path(), "B");
    ExpectNear(b.Position(), b.LocalPosition());
}

TEST_F(HierarchyTest, AnObjectCannotBecomeItsOwnAncestor) {
    Object& a = Object::Create("A");
    Object& b = Object::Create("B", &a);
    ExpectError("cannot become a child");
    // Accepting this would close a loop, and a walk up the parents would never reach a top. The
    // call logs an error and leaves both links unchanged.
    a.SetParent(&b);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(HierarchyTest, FindsByPathByNameAndByType) {
    Object& top = Object::Create("Top");
    Object& shelf = Object::Create("Shelf", &top);
    Object& box = Object::Create("Box", &shelf);
    Object::Create("Box", &top);
    shelf.SetActive(false);

    EXPECT_EQ(top.Find("Shelf/Box"), &box);
    EXPECT_EQ(top.Find("Shelf/Nothing"), nullptr);
    EXPECT_EQ(top.Find(""), &top);
    // The search goes down into Shelf before it looks at the next child of Top, so the deeper Box
    // wins. Unlike Scenes::FindObject, it also returns inactive objects.
    EXPECT_EQ(top.FindDeep("Box"), &box);
    EXPECT_EQ(Scenes::FindObject("Top"), &top);
    EXPECT_EQ(Scenes::FindObject("Box"), top.Find("Box"));  // the other one is inactive

    struct Marker : Behaviour {};
    Marker& hidden = box.Add<Marker>();
    // The box itself was never switched off, but its parent was, and that is enough to hide it
    // from a plain search.
    EXPECT_FALSE(top.InChildren<Marker>());
    EXPECT_EQ(top.InChildren<Marker>(Search::IncludeInactive), &hidden);
    // The search upwards begins with the object itself and finds the marker there.
    EXPECT_EQ(box.InParents<Marker>(), &hidden);
    EXPECT_EQ(Scenes::FindAll<Marker>(Search::IncludeInactive).size(), 1u);
    EXPECT_TRUE(Scenes::FindAll<Marker>().empty());
}

TEST_F(HierarchyTest, SiblingOrderAndTheHierarchyVersion) {
    Object& top = Object::Create("Top");
    Object& a = Object::Create("A", &top);
    Object& b = Object::Create("B", &top);
    Object& c = Object::Create("C", &top);
    EXPECT_EQ(c.SiblingIndex(), 2);

    std::uint64_t version = Object::HierarchyVersion();
    auto changed = [&] { return std::exchange(version, Object::HierarchyVersion()) != version; };
    c.SetSiblingIndex(0);
    EXPECT_TRUE(changed());
    EXPECT_THAT(top.Children(), testing::ElementsAre(&c, &a, &b));
    b.SetActive(false);
    EXPECT_TRUE(changed());
    // Moving an object leaves the version alone; order, activity and destruction change it.
    a.SetLocalPosition({1, 1, 1});
    EXPECT_FALSE(changed());
    a.Destroy();
    sandbox.RunFrames();
    EXPECT_TRUE(changed());
    EXPECT_THAT(top.Children(), testing::ElementsAre(&c, &b));
}

/// Counts how often its object went stale.
class MoveWatcher : public Behaviour {
public:
    void OnMoved() override { ++moves; }
    int moves = 0;
};

TEST_F(HierarchyTest, MovedIsToldOnceUntilTheTransformIsRead) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    auto& watcher = child.Add<MoveWatcher>();
    (void)child.Position();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(watcher.moves, 1);
    // More than a check: reading the position makes the transform fresh again, so the next change
    // of the parent is told once more. The two moves above came without a read between them and
    // counted as one.
    ExpectNear(child.Position(), {2, 0, 0});
    parent.SetLocalRotation(FromEuler({0, 10, 0}));
    EXPECT_EQ(watcher.moves, 2);
}

TEST_F(HierarchyTest, KeptObjectsComeFirstAndSurviveAsTopObjects) {
    Object& scenery = Object::Create("Scenery");
    Object& holder = Object::Create("Holder");
    Object& kept = Object::Create("Kept", &holder);
    kept.SetLocalPosition({1, 2, 3});
    holder.SetLocalPosition({1, 0, 0});
    kept.KeepAcrossScenes();
    EXPECT_EQ(kept.Parent(), nullptr);
    // Leaving the parent keeps the world position, (1, 2, 3) under a holder at (1, 0, 0).
    ExpectNear(kept.Position(), {2, 2, 3});
    EXPECT_NE(kept.SceneName(), scenery.SceneName());
    EXPECT_EQ(scenery.SceneName(), Scenes::ActiveName());
    EXPECT_THAT(Scenes::TopObjects(), testing::ElementsAre(&kept, &scenery, &holder));
}

// Uses no fixture and no sandbox, so there is no application for these calls to find.
TEST(Hierarchy, ObjectsNeedARunningApplication) {
    EXPECT_THROW(Object::Create("Nowhere"), std::logic_error);
    EXPECT_THROW(Application::Current(), std::logic_error);
}

}  // namespace
