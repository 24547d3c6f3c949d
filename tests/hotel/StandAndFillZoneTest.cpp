/*
 * Checks the zones that fill up while a character stands in them, and the variants that hold,
 * drain, switch a camera or open popups instead. A test spawns a zone from text, moves characters
 * on and off with StepOn and StepOff, and lets the sandbox run for a chosen time. ZoneLog counts
 * the zone's events and TestPopups records popup requests in order. The field timeToActivate works
 * as a rate, in fills per second, so a value of 2 fills a zone in half a second.
 */
#include "hotel/ZoneFixture.h"
#include "hotel/zones/ActivateZone.h"
#include "hotel/zones/CircleFillZone.h"
#include "hotel/zones/LockedZone.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "hotel/zones/StendZone.h"
#include "hotel/zones/VirtualCameraZone.h"
#include "hotel/zones/ZonePopups.h"

namespace {

/// Counts what a zone tells its owner.
struct ZoneLog : engine::Tracked {
    explicit ZoneLog(ActivateZone& zone) {
        // OnActivated fires when a fill completes, not when IsActivated turns true; a zone counts
        // as activated from the moment somebody steps in.
        zone.OnActivated.Add(this, [this] { ++completed; });
        zone.OnStopActivate.Add(this, [this] { ++stopped; });
    }
    int completed = 0;
    int stopped = 0;
};

/// Notes what zones ask of the popup manager, as "show 4", "closed zone 7 over Root" or "close 4".
struct TestPopups : ZonePopups {
    // Constructing the object makes it the current popup manager and destroying it clears that
    // again, so only one may exist at a time.
    TestPopups() { SetCurrent(this); }
    ~TestPopups() override { SetCurrent(nullptr); }
    void ShowQueued(int popupType) override { asked.push_back("show " + std::to_string(popupType)); }
    void ShowClosedZone(engine::Object* root, int goal) override {
        asked.push_back("closed zone " + std::to_string(goal) + " over " + (root ? root->Name() : "nothing"));
    }
    void ClosePopup(int popupType) override { asked.push_back("close " + std::to_string(popupType)); }
    std::vector<std::string> asked;
};

class StandAndFillZoneTest : public ZoneFixture {
protected:
    // As a member of the derived class this is destroyed before the base's sandbox, so anything
    // the sandbox still holds then sees no current manager instead of a dangling one.
    TestPopups popups;
};

TEST_F(StandAndFillZoneTest, AFillStartsAfterTheDelayAndCompletesAtTheRate) {
    // One second of delay plus one second of filling puts completion at about 2 s. The checks fall
    // at 0.9, 1.9 and 2.1 s, on either side of each change.
    engine::Object& zone = Zone("ActivateZone: {delay: 1, timeToActivate: 1}");
    ActivateZone& fill = *zone.Get<ActivateZone>();
    ZoneLog log(fill);
    engine::Object& player = Player();
    StepOn(player);
    EXPECT_TRUE(fill.IsActivated()) << "activated as soon as somebody stands in it";
    EXPECT_TRUE(fill.HasPlayer());
    sandbox.Run(0.9f);
    EXPECT_EQ(fill.Progress(), 0) << "the fill waits out the delay";
    sandbox.Run(1.0f);
    EXPECT_EQ(log.completed, 0);
    sandbox.Run(0.2f);
    EXPECT_EQ(log.completed, 1);
    // Completion resets the zone even though the player has not moved, and it takes a new step on
    // to start another fill.
    EXPECT_FALSE(fill.IsActivated());
    EXPECT_EQ(fill.Progress(), 0);
    sandbox.Run(3);
    EXPECT_EQ(log.completed, 1) << "no new fill under the same feet";
    StepOff(player);
    EXPECT_EQ(log.stopped, 1) << "the last one leaving always stops the zone";
}

TEST_F(StandAndFillZoneTest, AnInterruptedFillResumesWithWhatWasLeft) {
    engine::Object& zone = Zone("ActivateZone: {delay: 0.5, timeToActivate: 2}");
    ActivateZone& fill = *zone.Get<ActivateZone>();
    ZoneLog log(fill);
    engine::Object& player = Player();
    StepOn(player);
    sandbox.Run(0.7f);
    StepOff(player);
    // About 0.2 s of filling at rate 2 leaves roughly 0.4, plus what the extra frames of stepping
    // on and off add.
    const float kept = fill.Progress();
    EXPECT_GT(kept, 0.2f);
    EXPECT_LT(kept, 1);
    EXPECT_EQ(log.stopped, 1);
    EXPECT_FALSE(fill.IsActivated());
    sandbox.Run(1);
    EXPECT_EQ(fill.Progress(), kept) << "a plain zone keeps its progress while empty";
    StepOn(player);
    // The delay is waited out again in full, but only the missing part is filled. With 0.4 kept
    // that is 0.5 + 0.6 / 2 = 0.8 s, and the checks sit 0.1 s before and after it.
    const float left = 0.5f + (1 - kept) / 2;
    sandbox.Run(left - 0.1f);
    EXPECT_EQ(log.completed, 0);
    sandbox.Run(0.2f);
    EXPECT_EQ(log.completed, 1);
}

TEST_F(StandAndFillZoneTest, TheFillStopsOnlyWhenTheLastCharacterLeaves) {
    engine::Object& zone = Zone("ActivateZone: {delay: 0, timeToActivate: 1}");
    ActivateZone& fill = *zone.Get<ActivateZone>();
    ZoneLog log(fill);
    engine::Object& player = Player();
    engine::Object& guest = Guest();
    StepOn(player);
    StepOn(guest);
    EXPECT_EQ(fill.CharactersCount(), 2);
    EXPECT_TRUE(fill.HasPlayer());
    StepOff(player);
    // The guest is still inside, so the player's leaving neither stops the fill nor reports
    // anything.
    EXPECT_EQ(log.stopped, 0);
    EXPECT_TRUE(fill.IsActivated());
    StepOff(guest);
    EXPECT_EQ(log.stopped, 1);
    EXPECT_EQ(fill.CharactersCount(), 0);
}

TEST_F(StandAndFillZoneTest, APlayerOnlyZoneIgnoresOthers) {
    engine::Object& zone = Zone("ActivateZone: {delay: 0, isForPlayerOnly: true}");
    ActivateZone& fill = *zone.Get<ActivateZone>();
    engine::Object& guest = Guest();
    StepOn(guest);
    // A character that is turned away is not even counted, so it cannot keep the zone occupied.
    EXPECT_EQ(fill.CharactersCount(), 0);
    EXPECT_FALSE(fill.IsActivated());
}

TEST_F(StandAndFillZoneTest, AZoneDestroyedWhileFillingTellsNobody) {
    engine::Object& zone = Zone("ActivateZone: {delay: 0}");
    ZoneLog log(*zone.Get<ActivateZone>());
    StepOn(Player());
    sandbox.Run(0.3f);
    zone.Destroy();
    sandbox.Run(2);
    // Neither counter ever goes down, so a sum of zero means that both events stayed silent,
    // during the destruction as well as afterwards.
    EXPECT_EQ(log.completed + log.stopped, 0);
}

TEST_F(StandAndFillZoneTest, ACircleStaysFullUntilLeftThenDrainsAndFillsAgain) {
    // At rate 2 the circle fills in 0.5 s and drains in the same time, so 0.6 s is enough for
    // either.
    engine::Object& zone = Zone("CircleFillZone: {delay: 0, timeToActivate: 2}");
    CircleFillZone& circle = *zone.Get<CircleFillZone>();
    ZoneLog log(circle);
    float shown = -1;
    circle.OnProgressChanged.Add(&log, [&](float value) { shown = value; });
    engine::Object& player = Player();
    StepOn(player);
    sandbox.Run(0.6f);
    EXPECT_EQ(log.completed, 1);
    EXPECT_EQ(circle.Progress(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(circle.IsActivated()) << "full and held until everybody has left";
    sandbox.Run(1);
    EXPECT_EQ(log.completed, 1);
    StepOff(player);
    EXPECT_EQ(log.stopped, 1);
    sandbox.Run(0.4f);
    // After 0.4 s about 0.8 has drained and some 0.2 remains; by 0.6 s the circle is empty and can
    // be filled a second time.
    EXPECT_GT(circle.Progress(), 0) << "the drain takes 1 / rate seconds";
    sandbox.Run(0.2f);
    EXPECT_EQ(circle.Progress(), 0);
    StepOn(player);
    sandbox.Run(0.6f);
    EXPECT_EQ(log.completed, 2);
}

TEST_F(StandAndFillZoneTest, AStandStillCircleFillsOnlyWhileThePlayerStandsStill) {
    engine::Object& zone = Zone("CircleFillZone: {delay: 0, timeToActivate: 1, useOnlyWhenStopped: true}");
    CircleFillZone& circle = *zone.Get<CircleFillZone>();
    ZoneLog log(circle);
    engine::Object& player = Player();
    Walk(player, true);
    StepOn(player);
    // This is longer than the full second a fill needs, so the zero progress comes from the
    // walking and not from a lack of time.
    sandbox.Run(1.5f);
    EXPECT_EQ(circle.Progress(), 0) << "walking across fills nothing";
    Walk(player, false);
    sandbox.Run(0.5f);
    const float halfway = circle.Progress();
    EXPECT_GT(halfway, 0);
    Walk(player, true);
    sandbox.RunFrames(2);
    // Starting to walk counts as a stop although the player never left the zone.
    EXPECT_EQ(log.stopped, 1);
    EXPECT_LT(circle.Progress(), halfway) << "walking drains it";
    Walk(player, false);
    // A fill from empty takes 1 s at this rate, so 1.1 s is enough whatever the short drain has
    // left.
    sandbox.Run(1.1f);
    EXPECT_EQ(log.completed, 1);
    sandbox.Run(1);
    EXPECT_EQ(log.completed, 1) << "a full circle waits for the player to leave";
}

TEST_F(StandAndFillZoneTest, ASimpleZoneStaysActivatedWhileSomebodyWaits) {
    engine::Object& zone = Zone("SimpleInteractiveZone: {delay: 0, timeToActivate: 2}");
    SimpleInteractiveZone& serve = *zone.Get<SimpleInteractiveZone>();
    ZoneLog log(serve);
    engine::Object& guest = Guest();
    StepOn(guest);
    sandbox.Run(0.6f);
    EXPECT_EQ(log.completed, 1);
    // Progress returns to zero after the fill, but the zone remains activated until the guest
    // steps off, unlike a plain ActivateZone, which deactivates on completion.
    EXPECT_TRUE(serve.IsActivated());
    EXPECT_EQ(serve.Progress(), 0);
    StepOff(guest);
    EXPECT_FALSE(serve.IsActivated());
}

TEST_F(StandAndFillZoneTest, ACameraZoneShowsItsViewWhileSomebodyStandsInIt) {
    engine::Object& zone = Zone(
        "VirtualCameraZone: {delay: 0, virtualCamera: View}\nchildren:\n  View: {active: false, VirtualCamera: {}}");
    ZoneLog log(*zone.Get<VirtualCameraZone>());
    engine::Object& player = Player();
    engine::Object& guest = Guest();
    StepOn(player);
    StepOn(guest);
    // The view is inactive in the scene, so it must have been switched on by the steps above. It
    // stays on until the second character has left too.
    EXPECT_TRUE(zone.Find("View")->IsActiveSelf());
    StepOff(player);
    EXPECT_TRUE(zone.Find("View")->IsActiveSelf());
    StepOff(guest);
    EXPECT_FALSE(zone.Find("View")->IsActiveSelf());
    sandbox.Run(2);
    EXPECT_EQ(log.completed + log.stopped, 0) << "it neither fills nor reports";
}

TEST_F(StandAndFillZoneTest, AStandZoneOpensItsPopupOncePerFillAndClosesItWhenLeft) {
    engine::Object& zone = Zone("StendZone: {delay: 0, timeToActivate: 2, popupType: 4}");
    engine::Object& player = Player();
    StepOn(player);
    // One second would be enough for two fills at this rate, yet the popup is requested only once.
    sandbox.Run(1);
    EXPECT_EQ(popups.asked, std::vector<std::string>{"show 4"});
    StepOff(player);
    EXPECT_EQ(popups.asked, (std::vector<std::string>{"show 4", "close 4"}));
    EXPECT_EQ(zone.Get<StendZone>()->Progress(), 0);
}

TEST_F(StandAndFillZoneTest, ALockedZoneShowsItsGoalInsteadOfFilling) {
    engine::Object& zone =
        Zone("LockedZone: {delay: 0, isForPlayerOnly: true, popupRoot: Root}\nchildren:\n  Root: {}");
    LockedZone& locked = *zone.Get<LockedZone>();
    ZoneLog log(locked);
    // The goal is set before anybody steps on, because the popup request carries the score known
    // at that moment.
    locked.SetTargetScore(7);
    engine::Object& player = Player();
    // The guest comes first and leaves no entry in the list, since this zone is for the player
    // only.
    StepOn(Guest());
    StepOn(player);
    sandbox.Run(2);
    StepOff(player);
    EXPECT_EQ(popups.asked, (std::vector<std::string>{"closed zone 7 over Root", "close 9"}));
    StepOn(player);
    locked.SetEnabled(false);
    EXPECT_EQ(popups.asked.back(), "close 9") << "switching the zone off closes its popup";
    EXPECT_EQ(log.completed + log.stopped, 0);
}

}  // namespace
