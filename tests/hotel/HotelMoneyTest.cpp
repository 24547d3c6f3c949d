/*
 * Checks how a hotel turns a price into bills, either laid on a pile by StackMoney or thrown out
 * by DropFixedMoney and DropMoneyTips. The tests share no state, since each one runs on a hotel
 * built for it by the fixture. A TestPile keeps visible bills and hidden values in separate lists,
 * while thrown bills are read back from the hotel through Bills.
 */
#include <limits>

#include "HotelFixture.h"

namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

class HotelMoneyTest : public HotelFixture {
protected:
    Hotel& hotel = Build();
    const engine::Vec3 at{1, 0, 2};
};

TEST_F(HotelMoneyTest, StackMoneyLaysBillsOfAtMostTheBundleValue) {
    struct Case {
        float amount;
        int cells;
        bool necessaryVisual;
        std::vector<float> bills;
        std::vector<float> hidden;
    };
    // A bill holds at most 100 and its value is rounded to a whole number. With 350 on two cells,
    // 100 and 100 are laid and the remaining 150 is recorded once in hidden. Amounts that are
    // negative or round to zero leave both lists empty.
    const Case cases[] = {
        {250, 100, false, {100, 100, 50}, {}},
        {2.5f, 100, false, {2}, {}},  // halves go to the even neighbour
        {0.4f, 100, false, {}, {}},
        {-20, 100, false, {}, {}},
        {250, 0, true, {100, 100, 50}, {}},  // a forced visual ignores a full pile
        {250, 0, false, {}, {250}},
        {350, 2, false, {100, 100}, {150}},  // what finds the pile full goes in as one value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        TestPile pile(c.cells);
        hotel.StackMoney(pile, at, Price(Currency::Dollar, c.amount), c.necessaryVisual);
        EXPECT_THAT(pile.bills, ElementsAreArray(c.bills));
        EXPECT_THAT(pile.hidden, ElementsAreArray(c.hidden));
    }
}

TEST_F(HotelMoneyTest, StackMoneyOfAHugeOrBrokenAmountEndsAtOnce) {
    TestPile pile(3);
    hotel.StackMoney(pile, at, Price(Currency::Dollar, 1e30f), false);
    EXPECT_EQ(pile.bills.size(), 3u);
    ASSERT_EQ(pile.hidden.size(), 1u);
    // Three bills of 100 fill the pile first. A float near 1e30 cannot resolve a difference of
    // 300, so the expected value equals 1e30f.
    EXPECT_FLOAT_EQ(pile.hidden[0], 1e30f - 300);

    TestPile broken;
    hotel.StackMoney(broken, at, Price(Currency::Dollar, std::numeric_limits<float>::quiet_NaN()), false);
    hotel.StackMoney(broken, at, Price(Currency::Dollar, std::numeric_limits<float>::infinity()), false);
    EXPECT_THAT(broken.bills, IsEmpty());
    EXPECT_THAT(broken.hidden, IsEmpty());
}

TEST_F(HotelMoneyTest, MoneyOfACurrencyWithoutABillMakesNothing) {
    TestPile pile;
    // The last argument forces the visual, and even so no bill appears.
    hotel.StackMoney(pile, at, Price(Currency::Ticket, 50), true);
    hotel.DropFixedMoney(Price(Currency::Ticket, 50), at, MoneySources::Tips, 3, 1, 5);
    hotel.DropMoneyTips(Price(Currency::AD, 5), at, MoneySources::Tips, 1, 5);
    EXPECT_THAT(pile.bills, IsEmpty());
    EXPECT_THAT(Bills(hotel), IsEmpty());
}

TEST_F(HotelMoneyTest, DropFixedMoneySplitsTheRoundedAmount) {
    struct Case {
        float amount;
        int count;
        std::vector<float> bills;
    };
    // Bills before the last get amount / count, rounded, while money is left, and the last takes
    // the rest. 10 over 4 is 2.5, so 2, 2, 2 and then 4. 13 over 8 is 1.625, so six 2s use up 12,
    // the seventh gets 1 and the last 0.
    const Case cases[] = {
        {10, 4, {2, 2, 2, 4}},
        {10, 3, {3, 3, 4}},
        {13, 8, {2, 2, 2, 2, 2, 2, 1, 0}},
        {5, 15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {10, 0, {}},
        {10, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // All rows share one hotel and earlier bills stay in it, so only bills from this index on
        // belong to the current row.
        const auto before = Bills(hotel).size();
        hotel.DropFixedMoney(Price(Currency::Dollar, c.amount), at, MoneySources::Reception, c.count, 0.5f, -1);
        const auto bills = Bills(hotel);
        std::vector<float> values;
        for (auto i = before; i < bills.size(); ++i) {
            values.push_back(bills[i]->worth);
            EXPECT_TRUE(bills[i]->dropped);
            EXPECT_EQ(bills[i]->source, MoneySources::Reception);
        }
        EXPECT_THAT(values, ElementsAreArray(c.bills));
    }
}

TEST_F(HotelMoneyTest, DropMoneyTipsThrowsOneBillOfTheExactValue) {
    hotel.DropMoneyTips(Price(Currency::Dollar, 7.5f), at, MoneySources::Tips, 1, -1);
    const auto bills = Bills(hotel);
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_EQ(bills[0]->worth, 7.5f);
    EXPECT_EQ(bills[0]->source, MoneySources::Tips);
    EXPECT_EQ(bills[0]->collectDelay, 1);
    EXPECT_EQ(bills[0]->force, -1);
    EXPECT_EQ(bills[0]->GetObject().Position(), at);
}

}  // namespace
