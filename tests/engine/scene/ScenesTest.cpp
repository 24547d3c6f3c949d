/*
 * Checks how scenes are loaded, activated and unloaded, frame by frame, in a sandboxed engine fed
 * with YAML scene texts. Objects in those texts carry a behaviour that writes its lifetime hooks
 * to one global journal, so a test can compare the exact order in which an old scene ends and a
 * new one starts. A test typically begins a load or unload, runs frames to let it happen, then
 * reads the journal and the Scenes queries. Taking the journal also empties it, which cuts the
 * setup off from the part under test.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because the scene loader makes the behaviours, so a test cannot hand them a list of its
// own.
std::vector<std::string> journal;

/// Notes its lifetime hooks in the journal, as "name.Hook".
class Witness : public Behaviour {
public:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(std::string_view hook) { journal.push_back(fmt::format("{}.{}", Name(), hook)); }
};

// The address is taken by value so that the coroutine keeps its own copy across the wait; the list
// behind the pointer must outlive the routine.
Task<> LoadAndNote(std::string address, std::vector<std::string>* notes) {
    co_await Scenes::Load(address);
    notes->push_back(fmt::format("loaded {}: {}", address, Scenes::IsLoaded(address)));
}

class ScenesTest : public testing::Test {
protected:
    ScenesTest() {
        // The journal outlives a test, so entries of an earlier one are dropped here.
        journal.clear();
        // The scene texts name Witness as a type, so it must be registered before a load builds
        // them.
        sandbox.Types().Add<Witness>();
    }

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Sandbox sandbox{{
        {"scenes/Lobby.yaml", "children:\n  Desk: {Witness: {}}\n  Hidden: {active: false, Witness: {}}\n"},
        {"scenes/Floors/Roof.yaml", "children:\n  Pool: {Witness: {}}\n"},
        {"scenes/Broken.yaml", "children:\n  Desk: {NoSuchType: {}}\n"},
    }};
};

TEST_F(ScenesTest, ALoadCompletesOnALaterFrameAndBecomesTheActiveScene) {
    const auto load = Scenes::BeginLoad("Lobby");
    EXPECT_FALSE(Scenes::IsLoaded("Lobby"));
    EXPECT_EQ(load->progress, 0);
    EXPECT_TRUE(load->done.IsRunning());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    sandbox.RunFrames();
    EXPECT_TRUE(Scenes::IsLoaded("Lobby"));
    EXPECT_FALSE(Scenes::IsLoaded("Main"));
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(load->done.IsRunning());
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    // Hidden is created but not enabled, because its text says active: false. Both creations come
    // before the first OnEnable.
    EXPECT_THAT(TakeJournal(), ElementsAre("Desk.OnCreate", "Hidden.OnCreate", "Desk.OnEnable"));
    EXPECT_EQ(Object::Create("New").SceneName(), "Lobby");
    EXPECT_TRUE(Scenes::FindObject("Desk"));
    EXPECT_FALSE(Scenes::FindObject("Hidden"));
}

TEST_F(ScenesTest, ARoutineThatAwaitsALoadGoesOnOnceTheSceneRuns) {
    std::vector<std::string> notes;
    // The returned task is dropped, yet the routine still goes on after the load.
    LoadAndNote("Lobby", &notes);
    EXPECT_THAT(notes, IsEmpty());
    sandbox.RunFrames();
    EXPECT_THAT(notes, ElementsAre("loaded Lobby: true"));
}

TEST_F(ScenesTest, ASingleLoadDisablesThenDestroysTheOtherScenesButNotKeptObjects) {
    Object& old = Object::Create("Old");
    old.Add<Witness>();
    Object& kept = Object::Create("Kept");
    kept.Add<Witness>();
    kept.KeepAcrossScenes();
    Scenes::Load("Lobby");
    sandbox.RunFrames();
    // Drops what the first load wrote, including the end of Old.
    TakeJournal();

    Scenes::Load("Floors/Roof");
    sandbox.RunFrames();
    // Roof is built before Lobby is torn down, and enabled only after that. Hidden was never
    // enabled, so it gets OnDestroy without OnDisable; Kept adds no entry.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Pool.OnCreate", "Desk.OnDisable", "Desk.OnDestroy", "Hidden.OnDestroy", "Pool.OnEnable"));
    EXPECT_TRUE(kept.IsActive());
    // A scene goes by the last part of its address: Floors/Roof becomes Roof.
    EXPECT_EQ(Scenes::ActiveName(), "Roof");
    EXPECT_THAT(Scenes::TopObjects(), ElementsAre(&kept, Scenes::FindObject("Pool").Get()));
}

/// Leaves something behind as its scene ends.
class Litterer : public Behaviour {
public:
    void OnDisable() override { Object::Create("Litter"); }
};

TEST_F(ScenesTest, WhatAnEndingSceneMakesLandsInTheNewOne) {
    Object::Create("Old").Add<Litterer>();
    Scenes::Load("Lobby");
    sandbox.RunFrames();
    EXPECT_THAT(Scenes::TopObjects(), testing::Contains(Scenes::FindObject("Litter").Get()));
    // Lobby already takes new objects when OnDisable runs; had Litter landed in Main, it would
    // have gone with it.
    EXPECT_EQ(Scenes::FindObject("Litter")->SceneName(), "Lobby");
    EXPECT_FALSE(Scenes::IsLoaded("Main"));
}

TEST_F(ScenesTest, AnAdditiveLoadLeavesTheOtherScenesAndTheActiveOne) {
    Scenes::Load("Lobby");
    sandbox.RunFrames();
    Scenes::Load("Floors/Roof", Scenes::Mode::Additive);
    sandbox.RunFrames();
    EXPECT_TRUE(Scenes::IsLoaded("Lobby"));
    EXPECT_TRUE(Scenes::IsLoaded("Roof"));
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    Scenes::SetActive("Roof");
    EXPECT_EQ(Scenes::ActiveName(), "Roof");

    // An unknown name is logged as an error and leaves the active scene as it was.
    ExpectError("No loaded scene is called Cellar");
    Scenes::SetActive("Cellar");
    EXPECT_EQ(Scenes::ActiveName(), "Roof");
}

TEST_F(ScenesTest, ABuiltSceneWaitsForActivation) {
    const auto load = Scenes::BeginLoad("Lobby");
    load->allowActivation = false;
    sandbox.RunFrames(3);
    // A held load stops at 0.9: its objects exist and have had OnCreate, but OnEnable and the end
    // of Main wait for the flag.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(Scenes::IsLoaded("Lobby"));
    EXPECT_TRUE(Scenes::IsLoaded("Main"));
    EXPECT_THAT(TakeJournal(), ElementsAre("Desk.OnCreate", "Hidden.OnCreate"));

    load->allowActivation = true;
    sandbox.RunFrames();
    EXPECT_EQ(load->progress, 1);
    EXPECT_TRUE(Scenes::IsLoaded("Lobby"));
    EXPECT_THAT(TakeJournal(), ElementsAre("Desk.OnEnable"));
}

TEST_F(ScenesTest, AFaultyOrMissingFileFailsTheLoadAndLeavesTheLoadedScenes) {
    Object& old = Object::Create("Old");
    // Nobody awaits the loads, so their errors reach the log.
    ExpectError("Broken.yaml:2: NoSuchType");
    ExpectError("Nowhere");
    for (const char* address : {"Broken", "Nowhere"}) {
        const auto load = Scenes::BeginLoad(address);
        sandbox.RunFrames();
        EXPECT_FALSE(load->done.IsRunning()) << address;
        // The finished task keeps its error, and await_resume throws it for whoever asks, even
        // after it was logged.
        EXPECT_THROW(load->done.await_resume(), DataError) << address;
        EXPECT_TRUE(Scenes::IsLoaded("Main"));
        EXPECT_FALSE(Scenes::IsLoaded(address));
        EXPECT_EQ(Scenes::FindObject("Old"), &old);
    }
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ScenesTest, UnloadingDestroysTheSceneAndAGoneSceneIsNoFault) {
    Scenes::Load("Lobby", Scenes::Mode::Additive);
    sandbox.RunFrames();
    TakeJournal();
    const Task<> unload = Scenes::Unload("Lobby");
    // The scene stays loaded until a frame runs.
    EXPECT_TRUE(Scenes::IsLoaded("Lobby"));
    sandbox.RunFrames();
    EXPECT_FALSE(Scenes::IsLoaded("Lobby"));
    EXPECT_FALSE(unload.IsRunning());
    EXPECT_THAT(TakeJournal(), ElementsAre("Desk.OnDisable", "Desk.OnDestroy", "Hidden.OnDestroy"));

    const Task<> again = Scenes::Unload("Lobby");
    sandbox.RunFrames();
    EXPECT_FALSE(again.IsRunning());
    // The additive load did not make Lobby active, so its end leaves Main in place.
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

}  // namespace
