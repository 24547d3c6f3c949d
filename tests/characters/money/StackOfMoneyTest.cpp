/*
 * Follows a pile from its first bill to its last credit. Added bills fly to the cells of a grid,
 * and what finds no cell is kept as hidden value that counts toward the total. A collector
 * standing on a column is paid the hidden value and then that column's bills, and each payment
 * shows up as a credit in the session. Most tests therefore add money, run the sandbox until the
 * bills have landed, and only then place a collector.
 */
#include <set>

#include "characters/money/MoneyFixture.h"
#include "engine/render/mesh/ModelView.h"

namespace {

using engine::Vec3;

/// The size of a dollar bill's cell.
constexpr Vec3 kCell{1.17f, 0.19f, 0.69f};

// Columns run along x, layers up y and rows along z, so the arguments are not in the order of the
// vector. Column 1, row 0, layer 2 gives (1.17, 0.38, 0).
Vec3 CellAt(int column, int row, int layer) {
    return Vec3{static_cast<float>(column), static_cast<float>(layer), static_cast<float>(row)} * kCell;
}

struct FillCase {
    const char* name;
    bool levelFill;
    /// (column, row, layer) of bills 1 to 12, then where the 13th flies.
    std::vector<std::array<int, 3>> cells;
};

class PileFillTest : public MoneyTest, public testing::WithParamInterface<FillCase> {};

TEST_P(PileFillTest, FillsTheGridInItsOrderAndHidesWhatIsBeyond) {
    // Two columns, two rows and three layers make 12 cells, so the 13th bill is the first without
    // one.
    StackOfMoney& pile =
        Pile(fmt::format("{{maxCols: 2, maxRows: 2, maxHeight: 3, levelFill: {}}}", GetParam().levelFill));
    // References rather than plain pointers, because the pile destroys the 13th bill and the test
    // has to see that it is gone.
    std::vector<engine::Ref<Money>> bills;
    for (int i = 0; i < 13; ++i) {
        bills.emplace_back(Bill(10, Vec3{0, 0, 0}));
        pile.Add(*bills.back());
        // Twelve bills occupy every cell, yet the pile counts as full only once a bill has gone
        // beyond them.
        EXPECT_EQ(pile.IsFull(), i == 12) << "bill " << i + 1;
    }
    // All bills set off in the same frame. After 0.4 seconds they are within 0.08 of their goals,
    // while the 13th still exists, so the place it heads for can be read before it disappears.
    sandbox.Run(0.4f);
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const auto [column, row, layer] = GetParam().cells[i];
        EXPECT_LT(glm::distance(bills[i]->GetObject().Position(), CellAt(column, row, layer)), 0.08f)
            << "bill " << i + 1;
    }
    sandbox.Run(0.2f);
    EXPECT_FALSE(bills[12]);  // destroyed on arrival, into the hidden value
    // 13 bills of 10, the hidden one included.
    EXPECT_EQ(pile.AllMoneyValue(), 130);
    EXPECT_EQ(reported.size(), 13u);
}

// The last entry of each list lies outside the grid, where the order would go next: a fourth layer
// when filling by layers, a third row when filling by columns. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Orders, PileFillTest,
                         testing::Values(FillCase{"LayerByLayer",
                                                  true,
                                                  {{0, 0, 0},
                                                   {1, 0, 0},
                                                   {0, 1, 0},
                                                   {1, 1, 0},
                                                   {0, 0, 1},
                                                   {1, 0, 1},
                                                   {0, 1, 1},
                                                   {1, 1, 1},
                                                   {0, 0, 2},
                                                   {1, 0, 2},
                                                   {0, 1, 2},
                                                   {1, 1, 2},
                                                   {0, 0, 3}}},
                                         FillCase{"ColumnByColumn",
                                                  false,
                                                  {{0, 0, 0},
                                                   {0, 0, 1},
                                                   {0, 0, 2},
                                                   {1, 0, 0},
                                                   {1, 0, 1},
                                                   {1, 0, 2},
                                                   {0, 1, 0},
                                                   {0, 1, 1},
                                                   {0, 1, 2},
                                                   {1, 1, 0},
                                                   {1, 1, 1},
                                                   {1, 1, 2},
                                                   {0, 2, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, APileLaysLightAndDarkLayersInTurnWithEachBillTurnedALittle) {
    StackOfMoney& pile =
        Pile("{maxCols: 2, maxRows: 3, maxHeight: 4, levelFill: true, billTurn: 4, lightLayer: props/BillLight}");
    std::vector<engine::Ref<Money>> bills;
    for (int i = 0; i < 12; ++i) {
        bills.emplace_back(Bill(10));
        pile.Add(*bills.back());
    }
    sandbox.Run(0.6f);
    std::set<float> turns;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const engine::Object& bill = bills[i]->GetObject();
        // A layer holds 2 by 3 bills, so indexes 0 to 5 lie in the bottom, dark layer and 6 to 11
        // in the light one above.
        const bool light = i >= 6;
        EXPECT_EQ(bill.InChildren<engine::ModelView>()->GetModel(),
                  engine::Asset<engine::Model>(light ? "props/BillLight" : "props/Bill").Get())
            << "bill " << i + 1;
        // Angles come back as 0 to 360, so a small turn to the other side reads as, say, 357 and
        // is folded to -3 before it is held against the limit of 4.
        const float turn = engine::ToEuler(bill.LocalRotation()).y;
        EXPECT_LE(std::abs(turn > 180 ? turn - 360 : turn), 4.01f);
        // Whole degrees, so that turns differing by a mere fraction are not counted as different.
        turns.insert(std::round(turn));
    }
    EXPECT_GE(turns.size(), 5u) << "neighbours lie differently";
}

TEST_F(MoneyTest, AColumnPaysTheHiddenValueFirstAndItsFreedCellIsFilledAgain) {
    StackOfMoney& pile = Pile("{maxCols: 2, maxRows: 1, maxHeight: 2}");
    // The grid has four cells; the fifth bill becomes hidden value, and the 7 added next has no
    // bill at all. Together that is 50 + 7 = 57.
    for (int i = 0; i < 5; ++i) pile.Add(Bill(10));
    pile.Add(Price{Currency::Dollar, 7});
    sandbox.Run(0.6f);
    ASSERT_EQ(pile.AllMoneyValue(), 57);

    // Standing on column 0 only; column 1 is out of reach.
    MoneyCollector& collector = Collector({0, 0, 0});
    // Three credits are due: 17 of hidden value, then the two bills of column 0, which makes 37
    // and leaves the 20 of column 1.
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 3; }, kCollectTime));
    EXPECT_EQ(session.changes[0].amount, 17);  // the overflow bill and the value without a bill, as one credit
    EXPECT_EQ(session.changes[0].place, "reception");
    EXPECT_EQ(session.Credited(), 37);
    EXPECT_EQ(pile.AllMoneyValue(), 20);
    EXPECT_EQ(session.empties, 0);

    // Walked off; the next bill takes the freed bottom cell rather than a higher one.
    collector.GetObject().SetPosition({20, 0, 0});
    // The pile needs these frames to notice that the collector has left; until then a new bill
    // would fly to the collector instead of a cell.
    sandbox.RunFrames(2);
    Money& next = Bill(10);
    pile.Add(next);
    sandbox.Run(0.6f);
    EXPECT_LT(glm::distance(next.GetObject().Position(), CellAt(0, 0, 0)), 0.01f);
    EXPECT_FALSE(pile.IsFull());
}

TEST_F(MoneyTest, ThePileIsEmptyOnlyAfterACollectionLeavesLessThanADollar) {
    StackOfMoney& pile = Pile("{maxCols: 1, maxRows: 1, maxHeight: 3}");
    pile.Add(Bill(10));
    // Half a dollar without a bill goes into the hidden value, which is paid before the bill.
    pile.Add(Price{Currency::Dollar, 0.5f});
    sandbox.Run(0.6f);
    EXPECT_EQ(session.empties, 0);

    Collector({0, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 2; }, kCollectTime));
    // The first credit of 0.5 leaves 10 in the pile and announces nothing; the second leaves 0, so
    // the event comes once.
    EXPECT_EQ(session.empties, 1);
    EXPECT_EQ(reported.back(), 0);
    EXPECT_FLOAT_EQ(session.Credited(), 10.5f);
}

TEST_F(MoneyTest, ABillTakesOffWhatItAddedWhenTheBoosterChangedItsWorth) {
    StackOfMoney& pile = Pile("{maxCols: 1, maxRows: 1, maxHeight: 1}");
    pile.Add(Bill(10));
    Money& overflow = Bill(10);
    pile.Add(overflow);
    ASSERT_TRUE(pile.IsFull());
    Boost(2);  // while the second bill is on its way to the full pile
    sandbox.Run(0.6f);
    EXPECT_EQ(pile.AllMoneyValue(), 30);  // the first bill as it was counted, the hidden one at its new worth

    Collector({0, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 2; }, kCollectTime));
    // The pile takes off the 10 and 20 it had counted. Taking off the 40 that was paid would leave
    // it at -10.
    EXPECT_EQ(pile.AllMoneyValue(), 0);
    EXPECT_EQ(reported.back(), 0);
    EXPECT_EQ(session.Credited(), 40);  // the wallet gets the boosted worth
    Boost(1, false);
}

TEST_F(MoneyTest, AnAmountThatIsNotFiniteCountsAsNothing) {
    StackOfMoney& pile = Pile("{maxCols: 1, maxRows: 1, maxHeight: 2}");
    pile.Add(Price{Currency::Dollar, std::nanf("")});
    pile.Add(Price{Currency::Dollar, INFINITY});
    pile.Add(Bill(-INFINITY));
    pile.Add(Price{Currency::Dollar, 5});
    // One NaN in the sum would make every later total NaN as well, so the 5 added last shows that
    // the earlier amounts were dropped before adding.
    EXPECT_EQ(pile.AllMoneyValue(), 5);
    for (float total : reported) EXPECT_TRUE(std::isfinite(total));

    Collector({0, 0, 0});
    // The bill worth nothing still lies in a cell and is paid as a credit of its own, next to the
    // hidden 5, but adds nothing to the wallet.
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 2; }, kCollectTime));
    EXPECT_EQ(session.wallet.GetValue(Currency::Dollar), 5);
    EXPECT_EQ(pile.AllMoneyValue(), 0);
}

TEST_F(MoneyTest, WhileACollectorStandsOnThePileNewMoneyGoesStraightToIt) {
    StackOfMoney& pile = Pile("{maxCols: 2, maxRows: 3, maxHeight: 2}", MoneySourceTarget::Bar);
    Collector({0, 0, 0});
    // Lets the pile register the collector before the money comes; otherwise the money would be
    // stored.
    sandbox.RunFrames(2);
    pile.Add(Price{Currency::Dollar, 4});
    Money& bill = Bill(10, {0, 0, 3});
    pile.Add(bill);
    EXPECT_EQ(bill.GetObject().Parent(), nullptr);  // it flies from where it was made
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.credits.size() == 2; }, kCollectTime));
    EXPECT_EQ(session.Credited(), 14);
    EXPECT_EQ(session.changes[1].place, "bar");
    EXPECT_EQ(pile.AllMoneyValue(), 0);
    // Money that goes past the pile does not touch its total, so neither a new total nor an empty
    // pile is announced.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(session.empties, 0);
}

TEST_F(MoneyTest, OnlyTheFirstCollectorThatMayCollectTakesThePile) {
    StackOfMoney& pile = Pile("{maxCols: 2, maxRows: 3, maxHeight: 2}");
    Collector({0, 0, 0}, false);
    sandbox.RunFrames(2);
    pile.Add(Price{Currency::Dollar, 4});
    EXPECT_EQ(pile.AllMoneyValue(), 4);  // a collector that may not collect is no collector

    // Stands on column 1, while the next collector stands on column 0 in the third row, since 1.38
    // is two rows of 0.69. Both are on the pile at once without sharing a cell.
    MoneyCollector& first = Collector({1.17f, 0, 0});
    sandbox.RunFrames(2);
    Collector({0, 0, 1.38f});
    sandbox.RunFrames(2);
    first.GetObject().SetPosition({20, 0, 0});
    sandbox.RunFrames(2);
    // The second collector is still standing there, but its entry was passed over and is not made
    // up for when the first leaves, so this 3 is stored on top of the 4.
    pile.Add(Price{Currency::Dollar, 3});
    EXPECT_EQ(pile.AllMoneyValue(), 7);  // the second entered while the first held the pile
}

}  // namespace

TEST_F(MoneyTest, ACharacterWhosePickUpVolumeIsAChildTriggerTakesThePile) {
    // as the player is built: the body on the root, the pick-up volume a trigger of its own below it, which another
    // trigger never hears of
    StackOfMoney& pile = Pile("{maxCols: 2, maxRows: 1, maxHeight: 2}");
    pile.Add(Bill(10));
    sandbox.Run(0.6f);
    // The pile can notice only the capsule on the root, so it has to get from that body to the
    // collector on the child.
    engine::Object& walker = sandbox.Spawn(R"(
CapsuleCollider: {radius: 0.2, height: 1.8, center: [0, 0.9, 0], blocking: false}
children:
  Collector:
    BoxCollider: {size: [1.6, 1, 1.6], center: [0, 0.5, 0], trigger: true}
    MoneyCollector: {trigger: ., useSpecialAnimation: true, flyAwayDuration: 0.2, flyToTargetDuration: 0.3}
)");
    walker.InChildren<MoneyCollector>()->Initialize(true);
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.Credited() == 10; }, kCollectTime));
    EXPECT_EQ(pile.AllMoneyValue(), 0);
}
