/*
 * Drops bills near collectors and checks when they are credited, how often and for how much. Bills
 * reach a collector by touching its trigger or by a direct call, and the fixture's session records
 * the resulting credits and changes. Many checks run on for a second after the first credit, since
 * a bill paid twice would show only then. The last tests cover the income booster's effect on
 * worth and look.
 */
#include "characters/money/MoneyFixture.h"

namespace {

using engine::Vec3;

/// The look a bill wears now: the name of its one child that stays.
std::string Look(const Money& bill) {
    // A bill that changes its look can hold the old child, already being destroyed, next to the
    // new one, so the dying child is skipped. The result is empty if no child stays.
    for (const engine::Object* child : bill.GetObject().Children()) {
        if (!child->IsBeingDestroyed()) return child->Name();
    }
    return "";
}

TEST_F(MoneyTest, ALooseBillWaitsForItsDelayAndIsCreditedOnceInItsOwnCurrency) {
    Collector({0, 0, 0});
    Money& bill = Bill(3, {0, 0, 0}, "money/Ticket");
    bill.Init(MoneySourceTarget::Tips);
    bill.Drop(0.5f, 0);
    // 0.4 s is still inside the bill's delay of 0.5 s, so contact alone must not credit it.
    sandbox.Run(0.4f);
    EXPECT_TRUE(session.credits.empty());

    ASSERT_TRUE(sandbox.RunUntil([&] { return !session.credits.empty(); }, kCollectTime));
    EXPECT_FALSE(bill.Col()->IsEnabled());  // a launched bill touches no trigger again
    sandbox.Run(1);
    ASSERT_EQ(session.credits.size(), 1u);
    EXPECT_EQ(session.credits[0].currency, Currency::Ticket);
    ASSERT_EQ(session.changes.size(), 1u);
    EXPECT_EQ(session.changes[0].currency, Currency::Dollar);
    EXPECT_EQ(session.changes[0].place, "tips");
    EXPECT_EQ(session.changes[0].amount, 3);
}

TEST_F(MoneyTest, ABillThatLeavesBeforeItsDelayIsForgottenUntilItComesBack) {
    Collector({0, 0, 0});
    Money& bill = Bill(3);
    bill.Init(MoneySourceTarget::Tips);
    bill.Drop(0.3f, 0);
    // Two frames are enough to touch the trigger but end well before the 0.3 s delay. The bill is
    // then away for a full second, so a collector that still remembered it would have credited it
    // by now.
    sandbox.RunFrames(2);
    bill.GetObject().SetPosition({10, 0, 0});
    sandbox.Run(1);
    EXPECT_TRUE(session.credits.empty());

    bill.GetObject().SetPosition({0, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return !session.credits.empty(); }, kCollectTime));
    sandbox.Run(1);
    EXPECT_EQ(session.credits.size(), 1u);
}

TEST_F(MoneyTest, WithoutTheFlyOutBillsArePulledStraightIn) {
    Collector({0, 0, 0}, true, false, 6);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        Money& bill = Bill(5, {x, 0, 1});
        bill.Init(MoneySourceTarget::Toilet);
        bill.Drop(0, 0);
    }
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 3; }, kCollectTime));
    EXPECT_EQ(session.changes.size(), 3u);
    // The last of three bills worth 5 finds 5 + 5 = 10 already there and brings the total to 15.
    EXPECT_EQ(session.changes.back().amountBefore, 10);
    EXPECT_EQ(session.Credited(), 15);
}

TEST_F(MoneyTest, ABillThatCannotCatchItsTargetIsCreditedWhenItsTimeRunsOut) {
    engine::Object& runner = sandbox.Spawn(R"(
BoxCollider: {size: 0.5, trigger: true}
MoneyCollector: {trigger: ., target: Goal, flyAwayDuration: 0.2, flyToTargetDuration: 0.3}
children: {Goal: {at: [0, 0, 50]}}
)");
    MoneyCollector& collector = *runner.Get<MoneyCollector>();
    collector.Initialize(true);
    // Handed over directly, so the test does not depend on trigger contact.
    collector.AddAttract(Bill(8), "tips");
    engine::Object& goal = *runner.Find("Goal");
    // The goal runs off faster than a homing bill closes in.
    int frames = 0;
    // The counter rises after each finished frame, so at the exit it holds the frames that passed
    // up to the credit. The limit of 60 keeps a bill that is never credited from looping forever.
    for (; frames < 60 && session.credits.empty(); ++frames) {
        goal.SetPosition(goal.Position() + Vec3{0, 0, 50});
        sandbox.RunFrames();
    }
    ASSERT_EQ(session.credits.size(), 1u);
    EXPECT_EQ(session.Credited(), 8);
    // The fly-out, then the homing time and its grace: never less than 0.15 + 0.1 + 0.25 seconds.
    EXPECT_GE(frames * Sandbox::kFrame, 0.5f);
}

TEST_F(MoneyTest, WithoutASessionNothingIsCredited) {
    // The recording session still exists but is no longer the current one, so its empty lists show
    // that nothing reached it by another way.
    IMoneySession::SetCurrent(nullptr);
    MoneyCollector& collector = Collector({0, 0, 0});
    collector.AddMoneyImmediately({Currency::Dollar, 5}, "tips");
    EXPECT_TRUE(session.credits.empty());
    EXPECT_TRUE(session.changes.empty());
}

// One row: a bill's source and the flag passed to `Boost`, then the worth expected of a bill of 10
// and the name of its look.
struct BoostCase {
    MoneySourceTarget source;
    bool wasUsed;
    float value;
    const char* look;
};

class MoneyBoostTest : public MoneyTest, public testing::WithParamInterface<BoostCase> {};

TEST_P(MoneyBoostTest, TheIncomeBoosterSetsTheWorthAndLookOfBillsButNotOfTheInstantOffer) {
    Money& bill = Bill(10);
    bill.Init(GetParam().source);
    Boost(3, GetParam().wasUsed);
    // The look is read only after frames have run, which gives the bill time to swap its child.
    sandbox.RunFrames();
    EXPECT_EQ(bill.Value(), GetParam().value);
    EXPECT_EQ(Look(bill), GetParam().look);

    // A bill made while the booster runs wears its look from the start.
    Money& later = Bill(10);
    later.Init(GetParam().source);
    sandbox.RunFrames();
    EXPECT_EQ(Look(later), GetParam().look);
}

// The second and third rows each change one thing from the first, the flag or the source. Only the
// first multiplies the worth, 10 * 3 = 30, and brings the premium look.
INSTANTIATE_TEST_SUITE_P(Sources, MoneyBoostTest,
                         testing::Values(BoostCase{MoneySourceTarget::Tips, true, 30, "BillPremium"},
                                         BoostCase{MoneySourceTarget::Tips, false, 10, "Bill"},
                                         BoostCase{MoneySourceTarget::Instant_Offer, true, 10, "Bill"}));

}  // namespace
