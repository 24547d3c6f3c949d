/*
 * Checks when behaviours get their hooks and when objects really go away. Journals write their
 * hooks into a list owned by the fixture, and a test empties it between steps to see only what the
 * last step caused. Creating and enabling happen at once, starting waits for a frame, and
 * destruction is only marked until the frame ends. References to destroyed objects must not be
 * used after that point, so the tests ask a Ref instead.
 */
#include "engine/scene/World.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

/// Writes every hook it gets into a shared journal, as "name.Hook".
class Journal : public Behaviour {
public:
    // Keeps a reference, so the list has to outlive the behaviour, including the hooks it gets
    // when the application ends.
    explicit Journal(std::vector<std::string>& lines) : lines(lines) {}

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view hook) { lines.push_back(fmt::format("{}.{}", Name(), hook)); }

    std::vector<std::string>& lines;
};

class LifetimeTest : public testing::Test {
protected:
    // Hands over the lines and leaves the list empty, so the next check sees only what came later.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;  // before the sandbox, whose end still writes to it
    Sandbox sandbox;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LifetimeTest, HooksRunInOrderAndFrameHooksOnlyAfterStart) {
    Object& object = Object::Create("A");
    object.Add<Journal>(lines);
    // Add runs both hooks before it returns; no frame is needed.
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnCreate", "A.OnEnable"));

    sandbox.RunFrames(2);
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnStart", "A.OnFrame", "A.OnFrame"));
}

TEST_F(LifetimeTest, InactiveObjectsAreCreatedButNotEnabledOrStarted) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    Object& child = Object::Create("Child", &parent);
    child.Add<Journal>(lines);
    sandbox.RunFrames(2);
    EXPECT_THAT(TakeLines(), ElementsAre("Child.OnCreate"));
    // IsActive takes the parents into account, while IsActiveSelf reports only the object's own
    // switch.
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(child.IsActiveSelf());

    // Enabling happens within the call, but OnStart still waits for the next frame.
    parent.SetActive(true);
    EXPECT_THAT(TakeLines(), ElementsAre("Child.OnEnable"));
    sandbox.RunFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("Child.OnStart", "Child.OnFrame"));

    parent.SetActive(false);
    EXPECT_THAT(TakeLines(), ElementsAre("Child.OnDisable"));
    sandbox.RunFrames();
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(LifetimeTest, DisabledBehaviourSkipsItsHooksUntilEnabled) {
    Object& object = Object::Create("A");
    auto& journal = object.Add<Journal>(lines);
    // Switched off before its first frame, so it is created and enabled but not started. OnStart
    // comes in the first frame after it is enabled again, following a second OnEnable.
    journal.SetEnabled(false);
    sandbox.RunFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnCreate", "A.OnEnable", "A.OnDisable"));
    EXPECT_FALSE(journal.IsRunning());

    journal.SetEnabled(true);
    sandbox.RunFrames();
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnEnable", "A.OnStart", "A.OnFrame"));
}

TEST_F(LifetimeTest, WakeTreeCreatesParentsFirstThenEnablesThoseThatRun) {
    Object& top = Object::Create("Top");
    Object& first = Object::Create("First", &top);
    Object& second = Object::Create("Second", &top);
    // Attach runs no hooks, unlike Add, so a whole tree can be put together before WakeTree brings
    // it to life.
    Object::Create("Deep", &first).Attach<Journal>(lines);
    second.Attach<Journal>(lines);
    top.Attach<Journal>(lines);
    second.SetActive(false);
    EXPECT_THAT(TakeLines(), IsEmpty());

    // Goes through the tree twice, first to create and then to enable. The order follows the tree
    // and not the order of attaching, which is why Top comes first; Second is inactive and gets
    // only OnCreate.
    World::WakeTree(top);
    EXPECT_THAT(TakeLines(),
                ElementsAre("Top.OnCreate", "Deep.OnCreate", "Second.OnCreate", "Top.OnEnable", "Deep.OnEnable"));
}

/// Destroys its own object from a hook, which must be safe.
class SelfDestroyer : public Behaviour {
public:
    void OnFrame() override {
        // Destroy only marks the object, so the next line can still read its name.
        GetObject().Destroy();
        stillThere = GetObject().Name() == "Doomed";
    }
    bool stillThere = false;
};

TEST_F(LifetimeTest, DestructionWaitsForTheEndOfTheFrame) {
    Object& doomed = Object::Create("Doomed");
    Object& child = Object::Create("Child", &doomed);
    child.Add<Journal>(lines);
    auto& destroyer = doomed.Add<SelfDestroyer>();
    // Taken as Refs because the plain references are left dangling once the frame has run, while a
    // Ref turns false.
    Ref<Object> handle = doomed;
    Ref<Object> childHandle = child;
    TakeLines();

    sandbox.RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // The child goes with its parent, but still gets the whole frame in which the parent was
    // destroyed.
    EXPECT_THAT(TakeLines(), ElementsAre("Child.OnStart", "Child.OnFrame", "Child.OnDisable", "Child.OnDestroy"));
    (void)destroyer;
}

TEST_F(LifetimeTest, DestroyedObjectStaysUsableUntilTheFrameEnds) {
    Object& object = Object::Create("A");
    object.Add<Journal>(lines);
    object.Destroy();
    EXPECT_TRUE(object.IsBeingDestroyed());
    // Being marked changes nothing else yet: the object is active, can be found, and even gets its
    // first OnStart and OnFrame below.
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(Scenes::FindObject("A"), &object);
    sandbox.RunFrames();
    EXPECT_FALSE(Scenes::FindObject("A"));
    EXPECT_THAT(TakeLines(),
                ElementsAre("A.OnCreate", "A.OnEnable", "A.OnStart", "A.OnFrame", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifetimeTest, AChildMovedOutOfADestroyedParentInTimeSurvives) {
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
    Object& grandchild = Object::Create("Grandchild", &child);
    parent.Destroy();
    EXPECT_TRUE(grandchild.IsBeingDestroyed());
    // Whether an object is being destroyed depends on its ancestors too. Moving the child out
    // before the frame ends clears the mark for the grandchild as well.
    child.SetParent(nullptr);
    EXPECT_FALSE(grandchild.IsBeingDestroyed());
    Ref<Object> parentHandle = parent;
    sandbox.RunFrames();
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(Scenes::FindObject("Grandchild"), &grandchild);
}

TEST_F(LifetimeTest, EveryDisableComesBeforeTheFirstDestroy) {
    Object& top = Object::Create("Top");
    top.Add<Journal>(lines);
    Object::Create("Child", &top).Add<Journal>(lines);
    TakeLines();
    top.Destroy();
    sandbox.RunFrames();
    // Objects that go together are all disabled before one of them is destroyed, so an OnDisable
    // can still reach its neighbours.
    EXPECT_THAT(TakeLines(), ElementsAre("Top.OnStart", "Child.OnStart", "Top.OnFrame", "Child.OnFrame",
                                         "Top.OnDisable", "Child.OnDisable", "Top.OnDestroy", "Child.OnDestroy"));
}

TEST_F(LifetimeTest, RemovedBehaviourEndsAtTheEndOfTheFrameAndLeavesItsObject) {
    Object& object = Object::Create("A");
    auto& journal = object.Add<Journal>(lines);
    Ref<Journal> handle = journal;
    sandbox.RunFrames();
    TakeLines();

    // Ends only this behaviour, and like Destroy it waits for the end of the frame, so one more
    // OnFrame follows.
    journal.Remove();
    EXPECT_TRUE(handle);
    sandbox.RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object.Get<Journal>());
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnFrame", "A.OnDisable", "A.OnDestroy"));
    sandbox.RunFrames();
    EXPECT_THAT(TakeLines(), IsEmpty());
}

/// Switches a neighbour off and on again from its own frame hook.
class Toggler : public Behaviour {
public:
    void OnFrame() override {
        target->SetEnabled(false);
        target->SetEnabled(true);
    }
    // Must be set before the first frame, as OnFrame uses it without a check.
    Ref<Behaviour> target;
};

TEST_F(LifetimeTest, ToggledBehaviourIsVisitedOnceAFrame) {
    Object& object = Object::Create("A");
    auto& toggler = object.Add<Toggler>();
    toggler.target = object.Add<Journal>(lines);
    sandbox.RunFrames(3);
    // Toggling happens while frame hooks are being run, and must neither skip the journal nor give
    // it a second turn. Only OnFrame is counted, because the toggling writes lines of its own.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnFrame"), 3);
}

/// Counts frames in a routine of its own.
class Ticker : public Behaviour {
public:
    void OnEnable() override { Tick(); }
    // The loop has no exit; the routine ends at its wait when the object that owns it goes away.
    Task<> Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
            ++*total;
        }
    }
    int ticks = 0;
    // Points outside the behaviour, so the count can still be read once the ticker is gone. It
    // must be set before the first tick.
    int* total = nullptr;
};

TEST_F(LifetimeTest, ARoutineEndsWithTheObjectThatOwnsIt) {
    int total = 0;
    Object& object = Object::Create("A");
    // Attached and not added, so that total is set before WakeTree calls OnEnable and the routine
    // starts.
    object.Attach<Ticker>().total = &total;
    World::WakeTree(object);
    sandbox.RunFrames(2);
    EXPECT_EQ(total, 2);
    object.Destroy();
    sandbox.RunFrames(3);
    // The first of the three frames still ticks, because destruction waits for its end: 2 + 1 = 3.
    // The other two add nothing.
    EXPECT_EQ(total, 3);
}

/// Throws from every hook.
class Faulty : public Behaviour {
public:
    void OnStart() override { throw std::runtime_error("broken start"); }
    void OnFrame() override { throw std::runtime_error("broken frame"); }
};

TEST_F(LifetimeTest, WhatAHookThrowsIsLoggedAndTheFrameGoesOn) {
    ExpectError("broken start");
    ExpectError("broken frame");
    Object::Create("Bad").Add<Faulty>();
    Object::Create("Good").Add<Journal>(lines);
    TakeLines();
    sandbox.RunFrames(2);
    // Bad was created before Good, and neither of its exceptions costs Good a hook in either
    // frame.
    EXPECT_THAT(TakeLines(), ElementsAre("Good.OnStart", "Good.OnFrame", "Good.OnFrame"));
}

TEST_F(LifetimeTest, ApplicationEndDisablesThenDestroysEverything) {
    Object& object = Object::Create("A");
    object.Add<Journal>(lines);
    Object& kept = Object::Create("K");
    kept.Add<Journal>(lines);
    kept.KeepAcrossScenes();
    sandbox.RunFrames();
    TakeLines();
    Ref<Object> handle = object;

    // Ends the running application, which disables everything before it destroys anything. The
    // kept object comes first in both passes although it was created second.
    sandbox.Restart();
    EXPECT_FALSE(handle);
    EXPECT_THAT(TakeLines(), ElementsAre("K.OnDisable", "A.OnDisable", "K.OnDestroy", "A.OnDestroy"));
    EXPECT_TRUE(Scenes::TopObjects().empty());
}

}  // namespace
