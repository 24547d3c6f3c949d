/*
 * Tests how a pay pad draws its price from the player's wallet while the player stands on it. The
 * pad is bound to a saved cost record, StepOn starts the payment, and the frames that follow lower
 * the price and the wallet together. The checks read the record, the wallet, the unlock counter
 * and the calls noted by the test session. A pad has to be given its record through Initialize
 * before anyone steps on it, and a special price is set before that.
 */
#include "progression/ProgressFixture.h"
#include "progression/unlock/UnlockZone.h"

namespace {

class UnlockZoneTest : public ProgressFixture {
protected:
    UnlockZoneTest() {
        // The pad is spawned but not yet bound, so a test can still change the wallet or the price
        // before it calls Initialize.
        pad = &*Zone("UnlockZone: {isForPlayerOnly: true}").Get<UnlockZone>();
        pad->OnUnlock.Add(&*pad, [this](const std::string&) { ++unlocks; });
    }
    // Looks the record up on every call instead of keeping a reference, so it also gives the
    // reloaded record after Start() has run.
    Cost& Record() { return data->GetRoomUnlockData("Pad").costs[0]; }
    float Left() { return Record().Price.front().value; }

    UnlockZone* pad = nullptr;
    int unlocks = 0;
};

TEST_F(UnlockZoneTest, PaysAtAGrowingRateAndNeverMoreThanIsLeft) {
    pad->Initialize(Record());
    engine::Object& player = Player();
    StepOn(player);
    ASSERT_EQ(session->payments.size(), 1u);
    // A frame lasts 1/30 s, so 102 a second comes to 3.4. The amount is negative because it is a
    // change to the wallet.
    EXPECT_EQ(session->payments[0].amount, -3) << "rate 102 owes 3.4 in a frame: 3 is drawn, 0.4 dropped";
    EXPECT_EQ(session->payments[0].amountBefore, 1000);
    EXPECT_EQ(Dollars(), 997);
    EXPECT_EQ(Left(), 97);
    // StepOn has already run one paying frame, so 26 more make 27. The unlock comes one frame
    // after the price reaches 0, hence the single frame run on its own below.
    sandbox.RunFrames(26);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Left(), 0) << "paid in 27 frames";
    sandbox.RunFrames(1);
    EXPECT_EQ(unlocks, 1);
    float asked = 0;
    for (const auto& payment : session->payments) asked -= payment.amount;
    EXPECT_EQ(asked, 100) << "the last request is exactly what was left";
    EXPECT_EQ(Dollars(), 900);
    EXPECT_EQ(session->counts, 1);
    sandbox.RunFrames(5);
    EXPECT_EQ(unlocks, 1) << "completion lets go of the player";
}

TEST_F(UnlockZoneTest, AnEmptyWalletEndsPayingUntilThePlayerStepsOnAgain) {
    SetDollars(5);
    pad->Initialize(Record());
    engine::Object& player = Player();
    StepOn(player);
    // The wallet goes 5, 2, 0: 3 is taken, then 3 is asked for but 2 is there, and the third frame
    // finds nothing and stops. The price falls by the 5 really taken, from 100 to 95.
    sandbox.RunFrames(2);
    EXPECT_EQ(Left(), 95);
    EXPECT_EQ(Dollars(), 0);
    ASSERT_EQ(session->payments.size(), 2u) << "the frame that takes nothing reports nothing";
    EXPECT_EQ(session->payments[1].amount, -3) << "the request is reported in full even when less was there";
    EXPECT_EQ(session->payments[1].amountBefore, 2);
    EXPECT_EQ(session->stops, std::vector<bool>{true});
    SetDollars(50);
    sandbox.RunFrames(5);
    EXPECT_EQ(Left(), 95) << "it waits for the player to step off and on";
    StepOff(player);
    StepOn(player);
    sandbox.RunFrames(30);
    EXPECT_EQ(Left(), 45);
}

TEST_F(UnlockZoneTest, AGuestCrossingAnOpenPadLeavesThePaymentAlone) {
    UnlockZone& open = *Zone("UnlockZone: {}").Get<UnlockZone>();
    // The high price keeps the payment far from done, so a further drop can still be seen after
    // the guest has left.
    Record().SetAllPrice(1000);
    open.Initialize(Record());
    StepOn(Player());
    engine::Object& guest = Guest();
    StepOn(guest);
    StepOff(guest);
    const float left = Left();
    sandbox.RunFrames(2);
    EXPECT_LT(Left(), left) << "the player goes on paying";
    EXPECT_TRUE(session->stops.empty());
}

TEST_F(UnlockZoneTest, TheShippedPlayerPaysWhileStandingStill) {
    pad->Initialize(Record());
    engine::Object& player = sandbox.Spawn("use: PlayerCharacter\nat: [10, 0, 0]");
    StepOn(player);
    sandbox.RunFrames(5);
    EXPECT_LT(Left(), 100);
    EXPECT_LT(Dollars(), 1000);
}

TEST_F(UnlockZoneTest, WalkingAcrossPaysNothing) {
    pad->Initialize(Record());
    engine::Object& player = Player();
    // Walking is switched on before the step, so there is no still frame on the pad. The stop is
    // then reported with false, where the empty wallet gave true.
    Walk(player, true);
    StepOn(player);
    sandbox.RunFrames(10);
    StepOff(player);
    EXPECT_EQ(Left(), 100);
    EXPECT_EQ(session->stops, std::vector<bool>{false});
}

TEST_F(UnlockZoneTest, AnInstalmentSurvivesARestart) {
    pad->Initialize(Record());
    // Cleared after Initialize, so that the flag checked below comes from the payment and not from
    // the binding.
    data->IsDirty = false;
    engine::Object& player = Player();
    StepOn(player);
    sandbox.RunFrames(4);
    StepOff(player);
    const float left = Left();
    EXPECT_LT(left, 100);
    EXPECT_TRUE(data->IsDirty) << "the paid-down cost is in the saved record";
    data->Save();
    // Loads the saved data again. Price and wallet have to agree afterwards: with 87 left, 13 was
    // paid and the wallet holds 987.
    Start();
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Dollars(), 1000 - (100 - left));
}

TEST_F(UnlockZoneTest, APricePaidOffCompletesEvenWhenThePlayerLeavesAtOnce) {
    pad->Initialize(Record());
    engine::Object& player = Player();
    StepOn(player);
    // Stops in the frame where the price reaches 0, before the next frame can complete the pad.
    // Stepping off then has to finish the unlock itself.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Record().IsZero(); }, 2));
    EXPECT_EQ(unlocks, 0);
    StepOff(player);
    EXPECT_EQ(unlocks, 1);
    sandbox.RunFrames(3);
    EXPECT_EQ(unlocks, 1) << "a paid pad is not paid twice";
    EXPECT_EQ(Interstitials().size(), 1u);
}

TEST_F(UnlockZoneTest, APadBoundToAFreeLevelCompletesOnTheFirstStillFrame) {
    Record().SetAllPrice(0);
    pad->Initialize(Record());
    engine::Object& player = Player();
    // A zero price does not lift the rule of standing still: three walking frames leave the pad
    // locked.
    Walk(player, true);
    StepOn(player);
    sandbox.RunFrames(3);
    EXPECT_EQ(unlocks, 0);
    Walk(player, false);
    sandbox.RunFrames(1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Dollars(), 1000);
}

TEST_F(UnlockZoneTest, TheQuietChannelAsksForNoInterstitial) {
    // The sandbox starts over with another platform setup, so the types are registered again
    // before anything is spawned. The pad pointer is replaced because it belonged to the old
    // scene. The unlock counter is not attached to the new pad, which is why the session's count
    // is read instead.
    session.reset();
    sandbox.Restart();
    AddTypes();
    StartPlatform(R"({"channel": "oppo", "supportsExit": true})");
    Start();
    pad = &*Zone("UnlockZone: {}").Get<UnlockZone>();
    Record().SetAllPrice(0);
    pad->Initialize(Record());
    StepOn(Player());
    sandbox.RunFrames(2);
    EXPECT_EQ(session->counts, 1) << "the pad still counts";
    EXPECT_TRUE(Interstitials().empty());
}

TEST_F(UnlockZoneTest, TheShippedPadShowsWhatIsLeftAndFillsAsItIsPaid) {
    UnlockZone& shipped = *sandbox.Spawn("use: progression/UnlockPad").Get<UnlockZone>();
    shipped.Initialize(Record());
    // This local hides the fixture's member of the same name. The label and image are found by
    // path, so renaming those children in the shipped pad breaks the test.
    engine::Object& pad = shipped.GetObject();
    const engine::Ref<engine::Label> price = pad.Find("Ui/Price")->Get<engine::Label>();
    const engine::Ref<engine::Image> fill = pad.Find("Ui/Fill/Amount")->Get<engine::Image>();
    EXPECT_EQ(price->Text(), "100");
    EXPECT_EQ(fill->FillAmount(), 0);
    StepOn(Player());
    sandbox.RunFrames(10);
    EXPECT_EQ(price->Text(), fmt::format("{}", Left()));
    // The fill is the paid share of the first price: 60 left of 100 gives 0.4.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1 - Left() / 100);
}

}  // namespace
