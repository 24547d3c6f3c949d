/*
 * Checks which of the cleaner's looks is shown for a level, how roller skates change that look,
 * and when an upgrade swaps it. UpdateLevel picks the skin, either directly or after a delay with
 * an effect, and SetWearingRollers keeps a wish that is applied to whatever skin is shown. The two
 * meet when a look is shown again while skates are on, so the tests look at the height of the
 * model and count the glows under the feet.
 */
#include "app/types/Types.h"
#include "characters/staff/Cleaner.h"
#include "characters/staff/WorkerSkinHandler.h"
#include "core/effects/VfxService.h"
#include "core/services/ServiceLocator.h"
#include "support/Sandbox.h"

namespace {

/// The shipped cleaner, with the effects service that dresses its skates.
class WorkerSkinHandlerTest : public testing::Test {
protected:
    WorkerSkinHandlerTest() {
        AddAllTypes(sandbox.Types());
        // The service and the types are in place before the cleaner is made. The locator is given
        // a pointer to a member of this fixture, so the destructor has to take it out again before
        // that member dies.
        ServiceLocator<VfxService>::Register(&effects);
        worker = &engine::Template("Cleaner").Instantiate();
    }
    ~WorkerSkinHandlerTest() override { ServiceLocator<VfxService>::Unregister(&effects); }

    WorkerSkinHandler& Skins() { return *worker->Get<WorkerSkinHandler>(); }
    engine::Object& Skin(int number) { return *worker->Find(fmt::format("Skin_{}", number)); }
    float Lift(int number) { return Skin(number).LocalPosition().y; }
    int Glows() { return static_cast<int>(worker->Find("Feet")->Children().size()); }
    // Shows a level without the upgrade effect and gives the change two frames to settle.
    void Show(int level) {
        Skins().UpdateLevel(level, false);
        sandbox.RunFrames(2);
    }

    Sandbox sandbox;
    VfxService effects;
    engine::Object* worker = nullptr;
};

TEST_F(WorkerSkinHandlerTest, EachLevelShowsItsOwnLookAndLevelsOutsideTheListKeepTheNearestEnd) {
    struct Case {
        int level;
        int shown;
    };
    // Levels 1 to 3 have a look of their own; 7 falls back to the last one and 0 to the first.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{0, 1}}) {
        SCOPED_TRACE(c.level);
        Show(c.level);
        for (int number = 1; number <= 3; ++number) EXPECT_EQ(Skin(number).IsActiveSelf(), number == c.shown);
        EXPECT_EQ(Skins().CurrentSkin().Get(), Skin(c.shown).Get<engine::Animator>().Get());
    }
}

TEST_F(WorkerSkinHandlerTest, RollerSkatesLiftTheModelOnceWithOneGlowAndComeOffAgain) {
    Skins().SetWearingRollers(true);  // before any look shows: only the wish is kept
    EXPECT_TRUE(Skins().IsWearingRollers());
    EXPECT_FALSE(Skin(1).Find("LegLeft/RollerLeft")->IsActiveSelf());
    Show(3);
    EXPECT_FLOAT_EQ(Lift(3), WorkerSkinHandler::kRollerLift);
    EXPECT_TRUE(Skin(3).Find("LegRight/RollerRight")->IsActiveSelf());
    // Level 5 ends at look 3 again. Applying the same look and the same wish twice must neither
    // add the lift a second time nor start a second glow.
    Show(5);  // the same last look again, still on skates
    Skins().SetWearingRollers(true);
    // The glow comes some time after the skates, so the test waits for it, and then two more
    // frames in which a surplus one would show.
    ASSERT_TRUE(sandbox.RunUntil([&] { return static_cast<bool>(Skins().Vfx()); }, 1));
    sandbox.RunFrames(2);
    EXPECT_FLOAT_EQ(Lift(3), WorkerSkinHandler::kRollerLift);
    EXPECT_EQ(Glows(), 1);

    Skins().SetWearingRollers(false);
    sandbox.RunFrames(1);
    EXPECT_FLOAT_EQ(Lift(3), 0);
    EXPECT_FALSE(Skin(3).Find("LegRight/RollerRight")->IsActiveSelf());
    EXPECT_EQ(Glows(), 0);
}

TEST_F(WorkerSkinHandlerTest, AnUpgradeShowsTheNewLookAfterItsEffect) {
    Show(1);
    Skins().UpdateLevel(2, true);
    // Half the delay must still show the old look; the full delay after it brings the total to one
    // and a half, safely past the swap.
    sandbox.Run(WorkerSkinHandler::kUpgradeDelay / 2);
    EXPECT_TRUE(Skin(1).IsActiveSelf());
    sandbox.Run(WorkerSkinHandler::kUpgradeDelay);
    EXPECT_TRUE(Skin(2).IsActiveSelf());
    EXPECT_FALSE(Skin(1).IsActiveSelf());
}

}  // namespace
