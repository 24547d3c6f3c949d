/*
 * Covers things that open once and for good: stands with a paid pad, pads opened by a video, and
 * scenery hidden until a condition holds. TestSession records the requests that pads and unlockers
 * send but opens nothing itself, so a test plays the hotel's part and calls Unlock.
 */
#include "progression/ProgressFixture.h"
#include "progression/unlock/BaseUnlocker.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/ItemDisabler.h"

namespace {

class TestStand : public BaseObject {};

class OneShotUnlockTest : public ProgressFixture {
protected:
    // The type must be registered before Stand spawns text that names it.
    OneShotUnlockTest() { sandbox.Types().Add<TestStand>(); }

    engine::Object& Stand() {
        return sandbox.Spawn(R"(
TestStand: {id: Stand}
StendUnlocker: {openedObjects: [Counter], toRemoveObjects: [Fence], activateZone: Pad}
children:
  Counter: {}
  Fence: {}
  Pad: {BoxCollider: {trigger: true, size: 2}, UnlockZone: {}}
)");
    }
};

TEST_F(OneShotUnlockTest, AStandOpensThroughTheHotelOnceItsPadIsPaid) {
    engine::Object& stand = Stand();
    StendUnlocker& unlocker = *stand.Get<StendUnlocker>();
    EXPECT_FALSE(stand.Find("Counter")->IsActiveSelf()) << "what comes with the stand waits";
    // The pad's first level costs 100 and the wallet starts with 1000, so standing on the pad is
    // enough to pay it.
    unlocker.Initialize(stand.Get<TestStand>(), false, data->GetRoomUnlockData("Pad"));
    StepOn(Player());
    ASSERT_TRUE(sandbox.RunUntil([&] { return !session->stands.empty(); }, 3));
    EXPECT_EQ(session->stands, std::vector<std::string>{"Stand"});
    // Paying the pad has only reported the id of the stand, not that of the pad. This call does
    // what the hotel would do in answer.
    unlocker.Unlock();
    sandbox.RunFrames(1);
    EXPECT_TRUE(unlocker.IsUnlocked());
    EXPECT_TRUE(stand.Find("Counter")->IsActiveSelf());
    EXPECT_FALSE(stand.Find("Fence"));
    EXPECT_FALSE(stand.Find("Pad"));
}

TEST_F(OneShotUnlockTest, AnOpenOrFreeStandOpensAtOnce) {
    // The open case runs first, while the pad still costs 100. The second case sets the price to 0
    // through a reference to the cost record, and in the other order both would be free.
    for (bool alreadyOpen : {true, false}) {
        engine::Object& stand = Stand();
        CostData& costs = data->GetRoomUnlockData("Pad");
        if (!alreadyOpen) costs.costs.front().SetAllPrice(0);
        stand.Get<StendUnlocker>()->Initialize(stand.Get<TestStand>(), alreadyOpen, costs);
        EXPECT_TRUE(stand.Get<StendUnlocker>()->IsUnlocked());
        EXPECT_TRUE(stand.Find("Counter")->IsActiveSelf());
        stand.Destroy();
        sandbox.RunFrames(1);
    }
    EXPECT_TRUE(session->stands.empty()) << "an unlock at load is no purchase";
}

TEST_F(OneShotUnlockTest, AnAdPadUnlocksAfterItsCountdownAndAWatchedVideo) {
    engine::Object& zone =
        Zone("UnlockZone: {isAd: true, shadowAnim: Ring}\nchildren:\n  Ring: {BorderShadowAnim: {}}");
    UnlockZone& pad = *zone.Get<UnlockZone>();
    int unlocks = 0;
    pad.OnUnlock.Add(&pad, [&](const std::string&) { ++unlocks; });
    pad.Initialize(data->GetRoomUnlockData("Pad_ad").costs[0]);
    sandbox.RunFrames(1);
    ASSERT_EQ(zone.LocalPosition().y, 0) << "a ready video keeps the pad in reach";
    engine::Object& player = Player();
    StepOn(player);
    // Too short for the countdown. Two visits of 2.5 s do not add up, because stepping off resets
    // the progress.
    sandbox.Run(2.5f);
    StepOff(player);
    EXPECT_EQ(zone.Find("Ring")->LocalScale().y, 0) << "leaving resets the ring";
    StepOn(player);
    sandbox.Run(2.5f);
    EXPECT_EQ(unlocks, 0) << "the countdown starts over";
    ASSERT_TRUE(sandbox.RunUntil([&] { return unlocks == 1; }, 10));
    EXPECT_EQ(session->counts, 0) << "a video pad does not count";
    EXPECT_TRUE(Interstitials().empty());
    EXPECT_EQ(Dollars(), 1000);
}

TEST_F(OneShotUnlockTest, HiddenSceneryAppearsOnceItsConditionHolds) {
    // The game starts with 1000 dollars, which would meet the condition of 500 at once, so the
    // wallet is emptied before the spawn.
    SetDollars(0);
    engine::Object& holder = sandbox.Spawn(R"(
ItemDisabler: {rootForDisable: Tree, condition: {type: IsEnoughMoneyCondition, moneyAmount: 500}}
children:
  Tree: {}
)");
    sandbox.RunFrames(1);
    EXPECT_FALSE(holder.Find("Tree")->IsActiveSelf());
    SetDollars(600);
    sandbox.Run(0.35f);
    EXPECT_TRUE(holder.Find("Tree")->IsActiveSelf());
    // The component removes itself after showing the tree, so spending the money later cannot hide
    // it again.
    EXPECT_FALSE(holder.Get<ItemDisabler>());
}

}  // namespace
