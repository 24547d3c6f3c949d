/*
 * Checks the timing and shape of item flights, and the sway of a carried pile. The flight tests
 * set the duration in the shared session data, start a transfer and note the frame or time at
 * which holder events arrive. The sway tests move an inactive pile and call its fixed step by
 * hand, so each result depends only on the positions given.
 */
#include "characters/items/ItemsFixture.h"
#include "characters/items/PileAnimationHandler.h"
#include "characters/items/TransferAnimationHandler.h"

namespace {

using Kind = TransferableItemType;

constexpr const char* kShelf = "ItemsHolderBase: {holderType: Shelf, canGiveToTypes: [Player]}";

class TransferFlightTest : public ItemsTest {
protected:
    /// A receiver whose items fly `duration` seconds, in an arc or straight.
    ItemsHolderBase& Receiver(float duration, bool arc) {
        session->data.boxFlightDuration = duration;
        // Doubled braces come out of the format as single ones, and the bool prints as `true` or
        // `false`, which YAML reads as it stands.
        return Holder(
            fmt::format("ItemsHolderBase: {{holderType: Player, canAddFromTypes: [Shelf], useYCurve: {}}}", arc));
    }
};

TEST_F(TransferFlightTest, PullsAreWholeFramesApartAndNeverCloserThanTheInterval) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& player = Receiver(0.2f, false);
    Give(shelf, {Kind::Can, Kind::Can, Kind::Can, Kind::Can});
    std::vector<std::int64_t> frames;
    // The count changes when an item is pulled, not when it lands, so these frames mark the pulls
    // even though the 0.2 s flights overlap.
    player.OnItemsCountUpdated.Add(&player, [&](int) { frames.push_back(engine::Time::FrameCount()); });

    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    Settle(shelf, player);

    // 0.05 s at 30 frames a second: the overshoot of the second frame is dropped, not carried to the next pull.
    ASSERT_EQ(frames.size(), 4u);
    // One frame is about 0.033 s, short of 0.05, and two are 0.067, so each pull comes two frames
    // after the last. If the spare 0.017 s were carried over, a later gap could shrink to one
    // frame.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 2) << i;
}

TEST_F(TransferFlightTest, ATransferWithNothingToPullEndsBeforeAnyFrame) {
    auto& sequencer = engine::Object::Create("Sequencer").Add<TransferAnimationHandler>();
    int ended = 0;
    // Subscribed before `Initialize`, because with a source that returns null at once the end is
    // announced inside that call.
    sequencer.OnItemsEnded.Add(&sequencer, [&] { ++ended; });

    sequencer.Initialize([] { return nullptr; }, [](ItemToCarry&) { return engine::Vec3{0}; }, [](ItemToCarry&) {},
                         sequencer.GetObject(), [](ItemToCarry&) {}, 0.05f, false, ItemsTransferData{});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sequencer.IsProcessingItem());
}

// For 3 s the arc should land at 2.7 s and the straight flight at 3 s. The tolerance of two
// frames, about 0.07 s, is far below that gap of 0.3 s, so one cannot pass for the other.
TEST_F(TransferFlightTest, AnArcLandsAtNineTenthsOfTheFlightAndAStraightFlightAtItsEnd) {
    constexpr float kDuration = 3;
    for (const bool arc : {true, false}) {
        SCOPED_TRACE(arc ? "arc" : "straight");
        ItemsHolderBase& shelf = Holder(kShelf);
        ItemsHolderBase& player = Receiver(kDuration, arc);
        player.GetObject().SetPosition({4, 0, 2});
        Give(shelf, {Kind::Can});
        double landed = -1;
        float highest = 0;
        player.ItemFlightEnded.Add(&player, [&](ItemToCarry&) { landed = engine::Time::Now(); });

        const double start = engine::Time::Now();
        ASSERT_TRUE(shelf.TryGiveBoxes(player));
        // The first item is in the player's stack as soon as the offer returns, so it can be
        // followed from the start of its flight.
        engine::Object& item = player.CurrentItems()[0]->GetObject();
        ASSERT_TRUE(sandbox.RunUntil(
            [&] {
                highest = std::max(highest, item.Position().y);
                return landed >= 0;
            },
            2 * kDuration));
        EXPECT_NEAR(landed - start, (arc ? 0.9 : 1.0) * kDuration, 2 * Sandbox::kFrame);
        EXPECT_EQ(highest > 0.5f, arc);
        // The extra second shows that the item stays at its place after landing.
        sandbox.Run(1);
        EXPECT_NEAR(glm::length(item.Position() - engine::Vec3{4, 0, 2}), 0, 1e-4f);
    }
}

/// A carrier's sway, stepped by hand: its object is inactive, so the physics step leaves it alone.
class PileSwayTest : public ItemsTest {
protected:
    PileSwayTest() : pile(*sandbox.Spawn("active: false\nPileAnimationHandler: {}").Get<PileAnimationHandler>()) {}

    void Step(engine::Vec3 to) {
        // The position is set first, so that the step sees the new place.
        pile.GetObject().SetPosition(to);
        pile.OnFixedStep();
    }
    float Lag() const { return glm::length(pile.FloatingPoint() - pile.GetObject().Position()); }

    PileAnimationHandler& pile;
};

TEST_F(PileSwayTest, ThePointTrailsARunnerByAtMostTheSlopeAndStraightensAtRest) {
    engine::Vec3 at{0};
    for (int step = 0; step < 200; ++step) {
        at.x += 1;
        Step(at);
        ASSERT_LE(Lag(), PileAnimationHandler::MaxSlope + 1e-4f) << step;
    }
    // Guards against a point that merely sticks to the runner, which would meet the upper limit
    // too.
    EXPECT_GT(Lag(), 3);
    EXPECT_LT(pile.CalculateItemSlope(2, 3).position.x, at.x - 0.05f);

    for (int step = 0; step < 1000; ++step) Step(at);
    EXPECT_LT(Lag(), 1e-3f);
    const auto slope = pile.CalculateItemSlope(2, 3);
    EXPECT_NEAR(slope.position.x, at.x, 1e-2f);
    // A rotation with w near 1 or -1 is no rotation at all, as both signs describe the same one.
    EXPECT_NEAR(std::abs(slope.localRotation.w), 1, 1e-4f);
    EXPECT_EQ(slope.verticalOffset, 0);
}

TEST_F(PileSwayTest, TheBendGainFallsWithTheStackHeight) {
    // The gain drops evenly from 30 at height 0 to 2 at height 10, so height 5 gives 30 - 2.8 * 5
    // = 16. Above 10 it stays at 2.
    for (const auto& [height, gain] : {std::pair{0.0f, 30.0f}, {5.0f, 16.0f}, {10.0f, 2.0f}, {25.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(pile.GetHorizontalAmplitude(height), gain) << height;
    }
}

TEST_F(PileSwayTest, TheBobGrowsWithTheStepUpToATenth) {
    // Each walk covers the same path, so only the step length differs.
    float bob[3];
    const float steps[3] = {0.05f, 0.1f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        auto& sway = *sandbox.Spawn("active: false\nPileAnimationHandler: {}").Get<PileAnimationHandler>();
        sway.OnFixedStep();
        sway.GetObject().SetPosition({0.4f - steps[i], 0, 0});
        // This step only sets the starting point for the last one, whose length is then exactly
        // `steps[i]`.
        sway.OnFixedStep();
        sway.GetObject().SetPosition({0.4f, 0, 0});
        sway.OnFixedStep();
        bob[i] = sway.CalculateItemSlope(5, 1).verticalOffset;
    }
    EXPECT_GT(bob[0], 0);
    EXPECT_NEAR(bob[1], 2 * bob[0], 1e-5f);
    EXPECT_NEAR(bob[2], bob[1], 1e-5f);
    // At x = 0.4 with a step of 0.1 this gives 3 * sin(0.8) * 0.1, about 0.215. The step of 0.05
    // gives half of it, and 0.4 gives the same because the step counts as 0.1 at most.
    EXPECT_NEAR(bob[1], 3 * std::abs(std::sin(2 * 0.4f)) * 0.1f, 1e-5f);
}

}  // namespace
