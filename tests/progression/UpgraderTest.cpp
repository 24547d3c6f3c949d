/*
 * Tests how an upgrader sells its levels from a list of costs, and how conditions hold back the
 * next one. Make builds an upgrader over the saved "Pad" record, brings it to the saved level and
 * then checks its limiter. Pay zeroes the current price and raises the pad's signal, which leads
 * to Purchase and from there to a new level, stars and analytics. The results are read from the
 * session and the saved data. Costs have to be set before Make, because the upgrader is given the
 * record's own list.
 */
#include "progression/ProgressFixture.h"
#include "progression/unlock/UnlockZone.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/CompositeCondition.h"
#include "progression/upgrades/HotelLevelReachedCondition.h"
#include "progression/upgrades/IsEnoughMoneyCondition.h"
#include "progression/upgrades/IsLevelReachedCondition.h"
#include "progression/upgrades/UpgradeLimiter.h"

namespace {

class TestPlace : public BaseObject {};

/// Fully upgraded when every cost is bought; with `defer`, a paid level waits for the test to apply it.
class TestUpgrader : public BaseUpgrader {
public:
    // Without costs the answer is no. The level count can be larger than the cost list: with 3
    // levels and one cost, level 1 is not full although nothing is left to buy.
    bool IsFullyUpgraded() const override {
        return data.costs && currentLevel >= (levels > 0 ? levels : static_cast<int>(data.costs->size()));
    }
    // Applies the level that a deferred purchase has left waiting.
    void FinishPurchase() { Upgrade(false, false); }

    /// (isImmediate, force) of each level applied.
    std::vector<std::pair<bool, bool>> actions;
    int purchases = 0;
    bool defer = false;
    /// The full level count; 0 for one level per cost.
    int levels = 0;

protected:
    void UpgradeActions(bool isImmediate, bool force) override { actions.emplace_back(isImmediate, force); }
    void Purchase() override {
        // Counted before the check of defer, so a purchase that is held back counts too.
        ++purchases;
        if (!defer) BaseUpgrader::Purchase();
    }

    DESIGNER_FIELDS_WITH(BaseUpgrader, defer, levels)
};

class UpgraderTest : public ProgressFixture {
protected:
    UpgraderTest() { sandbox.Types().Add<TestPlace, TestUpgrader>(); }

    /// An upgrader of the "Pad" record with its pad, and a limiter when `limits` names its levels.
    TestUpgrader& Make(int savedLevel, const std::string& limits = "", bool autoUpgrade = true,
                       const std::string& kind = "Room") {
        std::string yaml = "TestPlace: {id: Pad}\nTestUpgrader: {activateZone: Zone, upgradeEventType: " + kind +
                           ", "
                           "analyticsPlacement: Zone_Upgrade, autoUpgrade: " +
                           std::string(autoUpgrade ? "true" : "false") + "}\n";
        if (!limits.empty()) yaml += "UpgradeLimiter: {levels: " + limits + "}\n";
        yaml += "children:\n  Zone: {BoxCollider: {trigger: true, size: 2}, UnlockZone: {}}\n";
        engine::Object& object = sandbox.Spawn(yaml);
        TestUpgrader& upgrader = *object.Get<TestUpgrader>();
        // The cost list goes in by address, so a price paid down later shows in the saved record.
        // The limiter is checked after this because gates are named by level, and the level has to
        // be known first.
        upgrader.Initialize({object.Get<TestPlace>(), savedLevel, &Costs()});
        upgrader.CheckUpgradeLimited(true);
        return upgrader;
    }
    std::vector<Cost>& Costs() { return data->GetRoomUnlockData("Pad").costs; }
    void SetCosts(std::vector<float> prices) {
        // Refilling the list invalidates references to its old elements, so this belongs before
        // Make and not after it.
        Costs().clear();
        for (float price : prices) Costs().push_back(CostOf(Price(Currency::Dollar, price)));
    }
    /// The pad is paid off and reports it.
    static void Pay(TestUpgrader& upgrader) {
        UnlockZone& zone = *upgrader.ActiveZone();
        // The price reaches zero before the signal, as it does when a player pays. The cast is
        // allowed because the record's list is not const itself. There has to be an active zone
        // and a next cost, as neither pointer is checked.
        const_cast<Cost*>(upgrader.NextUpgradeCost())->SetAllPrice(0);
        zone.OnUnlock(zone.TargetId());
    }
    static bool Shown(TestUpgrader& upgrader) {
        // A pad counts as shown when it is scaled up and can also trigger. The zone is read
        // without a check, so where a pad should be gone the tests ask ActiveZone() instead.
        return upgrader.ActiveZone()->GetObject().LocalScale() != engine::Vec3{0} &&
               upgrader.ActiveZone()->CanTrigger();
    }
    static constexpr const char* kMoneyGate =
        "[{level: 1, condition: {type: IsEnoughMoneyCondition, moneyAmount: 2000}}]";
};

TEST_F(UpgraderTest, TheReplayRaisesSavedAndFreeLevels) {
    struct Case {
        bool autoUpgrade;
        int level;
        float next;
    };
    // Both cases start from saved level 2, whose next cost is 0. With autoUpgrade that free level
    // is taken as well, giving level 3 and a next price of 300; without it the level stays 2 and
    // the free cost is still on offer.
    for (const Case& c : {Case{true, 3, 300}, Case{false, 2, 0}}) {
        SetCosts({100, 0, 0, 300});
        TestUpgrader& upgrader = Make(2, "", c.autoUpgrade);
        EXPECT_EQ(upgrader.Level(), c.level);
        ASSERT_TRUE(upgrader.NextUpgradeCost());
        EXPECT_EQ(upgrader.NextUpgradeCost()->Price[0].value, c.next);
        for (auto [isImmediate, force] : upgrader.actions) EXPECT_TRUE(isImmediate && force);
        // Removed so that the next case refills the costs with no older upgrader still using them.
        upgrader.GetObject().Destroy();
    }
    EXPECT_EQ(session->stars, 0) << "replayed levels give no stars";
    EXPECT_TRUE(session->upgrades.empty()) << "nor analytics";
}

TEST_F(UpgraderTest, APaidLevelGivesStarsAndReportsThePriceThatWasAsked) {
    SetCosts({100, 200});
    TestUpgrader& upgrader = Make(0);
    // The placement is the configured name in lower case plus the number of the level on sale, so
    // level 0 gives 1.
    EXPECT_EQ(upgrader.ActiveZone()->GetPlacement(), "zone_upgrade_1");
    Pay(upgrader);
    EXPECT_EQ(upgrader.Level(), 1);
    // Level 1 gives 2 stars and level 2 gives 3, which makes the 5 at the end.
    EXPECT_EQ(session->stars, 2);
    ASSERT_EQ(session->upgrades.size(), 1u);
    EXPECT_EQ(session->upgrades[0].moneySpent, 100) << "not the paid-down 0";
    EXPECT_EQ(session->upgrades[0].type, "room");
    EXPECT_EQ(upgrader.ActiveZone()->GetPlacement(), "zone_upgrade_2");
    EXPECT_EQ(session->offered, 1) << "an ungated upgrader offers each bought level's successor";
    Pay(upgrader);
    EXPECT_FALSE(upgrader.ActiveZone()) << "nothing left to buy: the pad goes";
    EXPECT_EQ(session->stars, 5);
}

TEST_F(UpgraderTest, UnlockingAllGivesAnalyticsOnly) {
    SetCosts({100, 200});
    TestUpgrader& upgrader = Make(0);
    // No pad is paid here, yet each level is reported with its full price.
    upgrader.ForceFullUpgrade();
    EXPECT_EQ(upgrader.Level(), 2);
    EXPECT_EQ(session->stars, 0);
    ASSERT_EQ(session->upgrades.size(), 2u);
    EXPECT_EQ(session->upgrades[0].moneySpent, 100);
    EXPECT_EQ(session->upgrades[1].moneySpent, 200);
    EXPECT_FALSE(upgrader.ActiveZone());
}

TEST_F(UpgraderTest, ACostListShorterThanTheLevelsLeavesNothingToBuy) {
    SetCosts({100});
    TestUpgrader& upgrader = Make(0);
    upgrader.levels = 3;
    Pay(upgrader);
    // At level 1 of 3 the upgrader is not full, so the pad still exists, unlike after a full
    // upgrade. It has to be hidden instead, and Shown can still read it.
    EXPECT_EQ(upgrader.Level(), 1);
    EXPECT_FALSE(upgrader.NextUpgradeCost());
    EXPECT_FALSE(Shown(upgrader)) << "the paid pad is not left to be paid again";
}

TEST_F(UpgraderTest, APadPaidWhileAPurchaseIsPendingGivesNothing) {
    SetCosts({100, 200, 300});
    TestUpgrader& upgrader = Make(0);
    upgrader.defer = true;
    Pay(upgrader);
    EXPECT_TRUE(upgrader.IsPurchasePending());
    // Raises the signal by hand, as a second payment would while the first level is still waiting.
    // The count staying at 1 shows that Purchase is not entered again.
    upgrader.ActiveZone()->OnUnlock("Pad");
    EXPECT_EQ(upgrader.purchases, 1);
    upgrader.FinishPurchase();
    EXPECT_EQ(upgrader.Level(), 1);
    EXPECT_FALSE(upgrader.IsPurchasePending());
    Pay(upgrader);
    EXPECT_EQ(upgrader.purchases, 2);
}

TEST_F(UpgraderTest, AGateHidesThePadUntilItsConditionHoldsAndStaysOpenAcrossALoad) {
    SetCosts({100, 200, 300});
    SetDollars(1000);
    // A gate is named by the level already reached, so the gate for level 1 holds back the
    // purchase of level 2. The 1000 dollars are below the 2000 it asks for.
    TestUpgrader& upgrader = Make(1, kMoneyGate);
    EXPECT_FALSE(Shown(upgrader));
    EXPECT_FALSE(upgrader.WasLastUpgradeUnlocked());
    SetDollars(2500);
    // Both amounts satisfy the gate, so this second change checks that an opened gate does not ask
    // for another show.
    SetDollars(2600);
    EXPECT_EQ(session->reveals, 1) << "the show is asked for once";
    EXPECT_EQ(session->opened, std::vector<std::string>{"Pad"});
    EXPECT_TRUE(upgrader.WasLastUpgradeUnlocked());
    EXPECT_FALSE(Shown(upgrader)) << "the pad waits for the show";
    // The test does here what the show would do. The half second gives the scale time to reach 1.
    upgrader.ChangeActiveZoneScaleState(true, false);
    sandbox.Run(0.5f);
    EXPECT_EQ(upgrader.ActiveZone()->GetObject().LocalScale(), engine::Vec3{1});

    upgrader.GetObject().Destroy();
    // The money goes before the reload, so an open gate can come only from the stored flag and not
    // from the condition.
    SetDollars(0);
    TestUpgrader& reloaded = Make(1, kMoneyGate);
    EXPECT_TRUE(reloaded.WasLastUpgradeUnlocked()) << "the replay leaves the stored flag alone";
    EXPECT_TRUE(Shown(reloaded)) << "an opened gate stays open though the money is gone";
    // The session's counter runs on across both upgraders, so the increase is measured from here.
    const int offered = session->offered;
    Pay(reloaded);
    EXPECT_FALSE(reloaded.Limiter()->CurrentCondition()) << "buying a level ends the old wait";
    EXPECT_TRUE(reloaded.WasLastUpgradeUnlocked()) << "level 2 has no gate";
    EXPECT_EQ(session->offered, offered + 1);
}

TEST_F(UpgraderTest, TheLimiterGatesOnlyTheLevelsItNames) {
    SetCosts({100, 200, 300, 400});
    SetDollars(0);
    TestUpgrader& upgrader =
        Make(1,
             "[{level: 1, condition: {type: AlwaysLocked}}, {level: 3, condition: {type: IsEnoughMoneyCondition, "
             "moneyAmount: 50}}]");
    UpgradeLimiter& limiter = *upgrader.Limiter();
    // The check in Make has already started a wait on level 1. Level 2 has no gate of its own and
    // is refused only because of that wait.
    EXPECT_FALSE(limiter.CanUpgradeNextLevel(2)) << "a waiting limiter refuses every level";
    limiter.ReleaseCondition();
    EXPECT_TRUE(limiter.CanUpgradeNextLevel(2));
    // With 0 dollars the gate of level 3 does not hold, so this question also starts a new wait,
    // which the money below ends.
    EXPECT_FALSE(limiter.CanUpgradeNextLevel(3));
    int unlocked = 0;
    limiter.OnUpgradeUnlocked.Add(&limiter, [&] { ++unlocked; });
    // 60 passes the 50 asked for and gives the signal. 70 passes it too, but by then the wait has
    // had its signal.
    SetDollars(60);
    SetDollars(70);
    EXPECT_EQ(unlocked, 1) << "one signal for each wait";
    limiter.ReleaseCondition();
    EXPECT_FALSE(limiter.CanUpgradeNextLevel(1)) << "a released wait starts afresh";
}

TEST_F(UpgraderTest, ConditionsSignalOnlyWhenTheyHold) {
    SetDollars(0);
    auto money = std::make_shared<IsEnoughMoneyCondition>();
    money->moneyAmount = Price(Currency::Dollar, 500);
    auto stars = std::make_shared<HotelLevelReachedCondition>();
    stars->level = 2;
    AndCondition both;
    both.conditions = {money, stars};
    int signals = 0;
    both.OnConditionFullfiled.Add(&both, [&] { ++signals; });
    both.Initialize();
    SetDollars(600);
    EXPECT_EQ(signals, 0) << "money alone is not enough";
    // One level short of the 2 that is needed. The record is written before the event goes out, so
    // both agree when the condition is looked at again.
    data->currentHotel->UpgradeLevel = 1;
    session->bus.Emit(UpgradeHotelEvent(1, HotelId::Hotel_1));
    EXPECT_EQ(signals, 0);
    data->currentHotel->UpgradeLevel = 2;
    session->bus.Emit(UpgradeHotelEvent(2, HotelId::Hotel_1));
    EXPECT_EQ(signals, 1);
    data->wallet->SetValue(Currency::Ticket, 1);
    EXPECT_EQ(signals, 2) << "a change of any currency counts while both hold";
    // Both parts still hold after this, so a missing signal shows that the condition no longer
    // listens.
    both.Deinitialize();
    SetDollars(700);
    EXPECT_EQ(signals, 2);

    // With no parts, "all" is true because nothing fails, and "any" is false because nothing
    // holds.
    AndCondition noneAll;
    OrCondition noneAny;
    EXPECT_TRUE(noneAll.IsTrue());
    EXPECT_FALSE(noneAny.IsTrue());
}

TEST_F(UpgraderTest, ALevelConditionFollowsAnotherUpgrader) {
    SetCosts({100, 200, 300});
    TestUpgrader& other = Make(0);
    IsLevelReachedCondition reached;
    reached.target = &other;
    // Takes two payments: the first brings the other upgrader to level 1, which is not enough.
    reached.level = 2;
    int signals = 0;
    reached.OnConditionFullfiled.Add(&reached, [&] { ++signals; });
    reached.Initialize();
    Pay(other);
    EXPECT_EQ(signals, 0);
    Pay(other);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(reached.IsTrue());
    // The condition is local to the test and the upgrader it follows outlives it, so it has to
    // stop listening before it goes out of scope.
    reached.Deinitialize();
}

TEST_F(UpgraderTest, AWorkerHireTellsTheContinuityFunnel) {
    struct Case {
        std::string kind;
        int level;
        std::string value;
    };
    SetCosts({100, 200, 300});
    // For the worker kinds the value starts with unlock at level 0 and with upgrade at level 1.
    // The Room case has just the level and the spot.
    for (const Case& c : {Case{"Cleaner", 0, "unlockwaiter_A0_Spot"}, Case{"Parker", 1, "upgradeporter_A1_Spot"},
                          Case{"Room", 0, "A0_Spot"}}) {
        TestUpgrader& upgrader = Make(c.level, "", true, c.kind);
        upgrader.UpgradeEvent("Spot");
        std::ifstream file(sandbox.DataFolder() / sdk::CallLog::kFileName);
        // The log keeps the lines of the earlier cases, so the last match is the one that belongs
        // to this case. With no match the text stays empty and the check below fails.
        std::string last;
        for (std::string line; std::getline(file, line);) {
            if (line.find("self_Continuity") != std::string::npos) last = line;
        }
        // The quotes matter: without them the Room case's A0_Spot would also be found inside
        // unlockwaiter_A0_Spot.
        EXPECT_NE(last.find("\"" + c.value + "\""), std::string::npos) << last;
        upgrader.GetObject().Destroy();
    }
}

TEST_F(UpgraderTest, SceneryCanWaitForAnotherItemsLevel) {
    SetCosts({100, 200});
    // Make is not used because the condition names its target, Other, which has to stand in the
    // same spawned tree.
    engine::Object& root = sandbox.Spawn(R"(
children:
  Other: {TestPlace: {id: Pad}, TestUpgrader: {}}
  Scenery:
    ItemDisabler: {rootForDisable: Tree, condition: {type: IsLevelReachedCondition, target: Other, level: 1}}
    children: {Tree: {}}
)");
    TestUpgrader& other = *root.Find("Other")->Get<TestUpgrader>();
    other.Initialize({root.Find("Other")->Get<TestPlace>(), 0, &Costs()});
    // One frame lets the disabler start and hide the tree while Other is still at level 0.
    sandbox.RunFrames(1);
    EXPECT_FALSE(root.Find("Scenery/Tree")->IsActiveSelf());
    // Raises the level directly, with no pad or payment. The tree is given 0.35 s to come back, as
    // it need not appear in the same frame.
    other.Upgrade(false, false);
    sandbox.Run(0.35f);
    EXPECT_TRUE(root.Find("Scenery/Tree")->IsActiveSelf());
}

}  // namespace
