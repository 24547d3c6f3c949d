/*
 * Checks the money types from the bottom up: number texts, a price in one currency, a cost made of
 * several prices, and the record that holds the costs of an item. Decrease changes a cost in place
 * and is how a debt is paid off, while the arithmetic operators give a new cost and leave the
 * original as it was. Many expectations compare ToString(), which shows currency, amount and order
 * at once.
 */
#include "core/money/CostData.h"
#include "core/money/IntExtends.h"
#include "support/Sandbox.h"

namespace {

// Fills the price list directly, because the Cost constructor that takes one price keeps it for
// ads but leaves the list empty for dollars.
Cost CostOf(std::initializer_list<Price> prices) {
    Cost cost;
    cost.Price = prices;
    return cost;
}

TEST(IntExtendsTest, ShortNumbers) {
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. The suffix is chosen before
    // rounding: 999.5 stays without one as 1000, and 999999 becomes 1000K, not 1M. Negative
    // numbers get no suffix, and -0.4 must not read as -0.
    const std::vector<std::pair<float, std::string>> cases{
        {0, "0"},         {999, "999"},        {999.5f, "1000"}, {2.5f, "2"},       {3.5f, "4"},
        {1000, "1K"},     {1500, "1.5K"},      {1540, "1.5K"},   {999999, "1000K"}, {1e6f, "1M"},
        {2.5e9f, "2.5B"}, {-1500.5f, "-1500"}, {-0.4f, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(IntExtends::ToFormatNumber(value), text) << value;

    // 150 seconds are 2.5 minutes and round to 2, while 210 are 3.5 and round to 4. Without
    // rounding 96 seconds stay 1.6.
    EXPECT_EQ(IntExtends::SecondsToMinutes(150.0f, true, false), "2");
    EXPECT_EQ(IntExtends::SecondsToMinutes(210, true, true), "4 min");
    EXPECT_EQ(IntExtends::SecondsToMinutes(96.0f, false, true), "1.6 min");
}

TEST(PriceTest, TextsAndArithmetic) {
    EXPECT_EQ(Price(Currency::Dollar, 100).ToString(), "Dollar = 100");
    EXPECT_EQ(Price(Currency::Dollar, 0).ToPriceString(false), "Free");
    EXPECT_EQ(Price(Currency::Dollar, 0).ToPriceString(true), "0");
    EXPECT_EQ((Price(Currency::Ticket, 20) * 1.5f).value, 30);

    Price dollars(Currency::Dollar, 10);
    dollars.Add(Price(Currency::Dollar, 5));
    // Caught by hand so that the message can be checked too; the amount must still be 15 after the
    // refusal.
    try {
        dollars.Add(Price(Currency::Ticket, 5));
        ADD_FAILURE() << "added another currency";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Different currency");
    }
    EXPECT_EQ(dollars.value, 15);
}

TEST(CostTest, ZeroAndAdPricedCosts) {
    struct Case {
        Cost cost;
        bool zero, ad;
    };
    // An empty cost is both free and an ad. Half a dollar already counts as zero, an ad entry does
    // not, and an ad next to another currency is neither.
    const std::vector<Case> cases{
        {Cost{}, true, true},
        {CostOf({{Currency::Dollar, 0.5f}}), true, false},
        {CostOf({{Currency::AD, 0}}), false, true},
        {CostOf({{Currency::Dollar, 1}}), false, false},
        {CostOf({{Currency::AD, 0}, {Currency::Dollar, 0}}), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cost.IsZero(), c.zero) << c.cost.ToString();
        EXPECT_EQ(c.cost.IsAd(), c.ad) << c.cost.ToString();
    }
    EXPECT_TRUE(Cost(Price(Currency::AD, 7)).IsAd());
    EXPECT_EQ(Cost(Price(Currency::AD, 7)).Price.at(0).value, 0);
    EXPECT_TRUE(Cost(Price(Currency::Dollar, 7)).Price.empty());
}

TEST(CostTest, DecreaseLeavesWhatIsStillOwedPerCurrency) {
    Cost owed = CostOf({{Currency::Dollar, 100}});
    owed.Decrease(CostOf({{Currency::Dollar, 30}}));
    EXPECT_EQ(owed.ToString(), "Dollar = 70");
    // Paying 150 against 70 stops at 0 and leaves no credit.
    owed.Decrease(CostOf({{Currency::Dollar, 150}}));
    EXPECT_EQ(owed.ToString(), "Dollar = 0");

    // Entries of one currency are merged, 10 and 5 into 15, and a currency that was paid but not
    // owed appears with 0.
    Cost mixed = CostOf({{Currency::Dollar, 10}, {Currency::Ticket, 4}, {Currency::Dollar, 5}});
    mixed.Decrease(CostOf({{Currency::Ticket, 1}, {Currency::AD, 2}}));
    EXPECT_EQ(mixed.ToString(), "Dollar = 15,Ticket = 3,AD = 0");
}

TEST(CostTest, CopiesAreFreshBillsAndArithmeticLeavesTheOriginal) {
    Cost paid = CostOf({{Currency::Dollar, 1500}, {Currency::Ticket, 20}});
    paid.hasShowAd = true;
    const Cost copy(paid);
    // A copy starts without the mark of an ad already shown, while a move, below, carries it
    // along.
    EXPECT_FALSE(copy.hasShowAd);
    EXPECT_EQ(copy.ToPriceString(false), "1.5K, 20");
    EXPECT_EQ(CostOf({{Currency::Dollar, 0}}).ToPriceString(false), "Free");

    Cost moved(std::move(paid));
    EXPECT_TRUE(moved.hasShowAd);  // a record that moves in its list keeps what it knew

    EXPECT_EQ((copy * 2).ToString(), "Dollar = 3000,Ticket = 40");
    // The 25 come off each currency separately: 1500 leaves 1475, and 20 stops at 0.
    EXPECT_EQ((copy - 25).ToString(), "Dollar = 1475,Ticket = 0");
    EXPECT_EQ(copy.CreateWithValue(3).ToString(), "Dollar = 3,Ticket = 3");
    EXPECT_EQ(copy.MaxValue(), 1500);
    EXPECT_EQ(copy.ToString(), "Dollar = 1500,Ticket = 20");
    // An empty cost has no largest price, so asking for one is an error instead of a zero.
    EXPECT_THROW((void)Cost{}.MaxValue(), std::logic_error);
}

TEST(CostDataTest, ADeepCopyIsPaidSeparately) {
    const CostData original("zone_1.room_02", {CostOf({{Currency::Dollar, 50}}), CostOf({{Currency::Dollar, 80}})});
    CostData copy(original);
    copy.costs[0].Decrease(CostOf({{Currency::Dollar, 20}}));
    EXPECT_EQ(copy.Id, "zone_1.room_02");
    EXPECT_EQ(copy.costs[0].ToString(), "Dollar = 30");
    EXPECT_EQ(original.costs[0].ToString(), "Dollar = 50");
}

}  // namespace
