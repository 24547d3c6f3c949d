/*
 * Checks how a JSON table of prices is laid over the cost records of the hotels. The first tests
 * call ApplyPrices on a single entry, and the rest send whole texts through Fill and read back the
 * rows and the log. Bad text is refused before any price changes, while a failure during applying
 * leaves the earlier items changed.
 */
#include "BalanceFixture.h"
#include "progression/PricesTable.h"

namespace {

struct PricesCase {
    const char* name;
    std::vector<Cost> costs;
    std::vector<int> prices;
    std::vector<Price> expected;
};

class PricesTableTest : public BalanceFixture {};

TEST_F(PricesTableTest, FitsTheLevelsOfAnEntryToThePricesGiven) {
    const Price ticket(Currency::Ticket, 5);
    // Prices are aligned to the last level: two prices on three levels leave the first at 0 and
    // put 50 and 180 on the second and third. With more prices than levels, new levels take the
    // currency of the first, so 5 tickets become 1, 2 and 3.
    const std::vector<PricesCase> cases = {
        {"a shorter list frees the first levels",
         {Dollars(1), Dollars(2), Dollars(3)},
         {50, 180},
         {{Currency::Dollar, 0}, {Currency::Dollar, 50}, {Currency::Dollar, 180}}},
        {"a longer list adds levels in the first currency",
         {CostOf(ticket)},
         {1, 2, 3},
         {{Currency::Ticket, 1}, {Currency::Ticket, 2}, {Currency::Ticket, 3}}},
        {"an entry without levels stays so", {}, {1, 2}, {}},
    };
    for (const PricesCase& c : cases) {
        CostData entry("Item", c.costs);
        PricesTable::ApplyPrices(entry, c.prices);
        std::vector<Price> got;
        for (const Cost& cost : entry.costs) got.push_back(cost.Price.front());
        // Stops the test on a size mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].currency, c.expected[i].currency) << c.name;
            EXPECT_EQ(got[i].value, c.expected[i].value) << c.name;
        }
    }
}

TEST_F(PricesTableTest, SetsOnlyTheFirstPriceOfALevel) {
    Cost both = Dollars(1);
    both.Price.emplace_back(Currency::Ticket, 7);
    CostData entry("Item", {both});
    PricesTable::ApplyPrices(entry, {40});
    EXPECT_EQ(entry.costs[0].Price[0].value, 40);
    EXPECT_EQ(entry.costs[0].Price[1].value, 7);
}

TEST_F(PricesTableTest, MatchesLowerCaseIdsOfKnownHotelsOnly) {
    Fill(R"({"Hotel_3": [{"id": "zone_1.room_01", "prices": [1]}],
             "Nowhere": [{"id": "zone_1.room_01", "prices": [1]}],
             "Hotel_1": [{"id": "Zone_1.Room_02", "prices": [9, 9, 9]}, {"id": "zone_1.room_01", "prices": [50, 180]},
                         {"id": "zone_9", "prices": [1]}]})");
    EXPECT_EQ(Values(Row().roomUnlockData[0]), (std::vector<float>{0, 50, 180}));
    EXPECT_EQ(Values(Row().roomUnlockData[1]), (std::vector<float>{10, 20, 30}));  // capitals never match
    EXPECT_EQ(CountLines("Problem"), 0);
    EXPECT_EQ(CountLines("Time elapsed: "), 1);
}

TEST_F(PricesTableTest, ATextOfTheWrongShapeChangesNothingAndTheRestGoesOn) {
    // In the last text the first item is valid, yet its price is not applied either, because the
    // 1.5 spoils the whole table. The stack count of 12 shows that the custom balance is still
    // filled after the error.
    for (const char* text : {"not json", "[1, 2]", R"({"Hotel_1": [{"id": "zone_1.room_01", "prices": [1]},
                                                                  {"id": "zone_1.room_02", "prices": [1.5]}]})"}) {
        ExpectError("Problem filling prices: ");
        Fill(text, R"({"MoneyInStack": [["Hotel_1", "12"]]})");
        EXPECT_EQ(Values(Row().roomUnlockData[0]), (std::vector<float>{10, 20, 30})) << text;
        EXPECT_EQ(Row().moneyCountInStack, 12) << text;
    }
    // One line for each of the three texts, so the time is logged after a failure too.
    EXPECT_EQ(CountLines("Time elapsed: "), 3);
}

TEST_F(PricesTableTest, NullSkipsTheTableSilently) {
    Fill("null");
    EXPECT_EQ(Values(Row().roomUnlockData[0]), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(CountLines("Problem"), 0);
}

TEST_F(PricesTableTest, AFailureKeepsTheItemsAlreadyPriced) {
    // Without a price there is nothing to set on this level, so the second room fails after the
    // first has been priced. Nothing is rolled back.
    Row().roomUnlockData[1].costs[1].Price.clear();
    ExpectError("Problem filling prices: ");
    Fill(
        R"({"Hotel_1": [{"id": "zone_1.room_01", "prices": [1, 2, 3]}, {"id": "zone_1.room_02", "prices": [4, 5, 6]}]})");
    EXPECT_EQ(Values(Row().roomUnlockData[0]), (std::vector<float>{1, 2, 3}));
}

}  // namespace
