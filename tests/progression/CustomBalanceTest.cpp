/*
 * Feeds custom balance texts to the filler and checks the row, the offers and the log afterwards.
 * Sections are JSON arrays of string rows, most of them led by a hotel name. The tests pin down
 * which inputs are accepted, which are passed over silently and which end a section with a logged
 * problem, and that later sections and the price balance are still applied after a failure.
 */
#include "BalanceFixture.h"

namespace {

class CustomBalanceTest : public BalanceFixture {
protected:
    void Custom(const std::string& text) { Fill({}, text); }
};

// Besides plain numbers, a leading space (" 0.65") and an exponent ("1e-1") are accepted. The two
// boost sections name no hotel, and the only check on them is that no problem was logged.
TEST_F(CustomBalanceTest, EachSectionSetsItsFields) {
    Custom(R"({
      "MoneyInStack": [["Hotel_1", "15"]],
      "BarSettings": [["Hotel_1", "70", "12"]],
      "PoolSettings": [["Hotel_1", "60", "0.8"]],
      "RestaurantSettings": [["Hotel_1", "25", "0.9"]],
      "VendingSettings": [["Hotel_1", "45", "0.65"]],
      "ToiletSettings": [["Hotel_1", "10", " 0.65"]],
      "ParkingSettings": [["Hotel_1", "18", "20"]],
      "FireZoneSettings": [["Hotel_1", "90", "1e-1"]],
      "RoomSettings": [["Hotel_1", "2", "15", "6"]],
      "StarsIncome": [["Hotel_1", "2", "RoomRw", "5"], ["Hotel_1", "2", "roomrw", "9"], ["Hotel_1", "3", "Room", "9"]],
      "PassiveIncome": [["Hotel_1", "1", "0.05", "Room"], ["Hotel_1", "2", "0.5", "Parking"]],
      "LevelRewardSettings": [["Hotel_1", "3", "400", "60"], ["Hotel_1", "9", "1", "1"]],
      "WorkerBoostSetting": [["180", "2"]],
      "IncomeBoostSetting": [["120", "2"]]
    })");
    const RemoteData& row = Row();
    EXPECT_EQ(row.moneyCountInStack, 15);
    EXPECT_EQ(row.barServeReward, 70);
    EXPECT_EQ(row.barClientArrivalCooldown, 12);
    EXPECT_EQ(row.poolUseReward, 60);
    EXPECT_FLOAT_EQ(row.customerWantPoolPossibility, 0.8f);
    EXPECT_EQ(row.restaurantServeReward, 25);
    EXPECT_FLOAT_EQ(row.customerWantRestaurantPossibility, 0.9f);
    EXPECT_EQ(row.vendingUseReward, 45);
    EXPECT_FLOAT_EQ(row.customerWantVendingPossibility, 0.65f);
    EXPECT_EQ(row.toiletUseReward, 10);
    EXPECT_FLOAT_EQ(row.customerWantToiletPossibility, 0.65f);
    EXPECT_EQ(row.parkingCarServeReward, 18);
    EXPECT_EQ(row.parkingCarArrivalCooldown, 20);
    EXPECT_EQ(row.fireplaceUseReward, 90);
    EXPECT_FLOAT_EQ(row.customerWantFireplacePossibility, 0.1f);
    // Room levels count from 1, so the row for level 2 lands at index 1 and index 0 keeps its 10.
    EXPECT_EQ(row.roomIncomeData[1].rentPrice.value, 15);
    EXPECT_EQ(row.roomIncomeData[1].tips.value, 6);
    EXPECT_EQ(row.roomIncomeData[0].rentPrice.value, 10);
    // Type names match exactly, and a type and level without an entry change nothing.
    EXPECT_EQ(row.upgradeEventsRewardInfo[0].starsReward, 1);
    // The RoomRw row sets 5; had "roomrw" matched as well, it would be 9.
    EXPECT_EQ(row.upgradeEventsRewardInfo[1].starsReward, 5);
    EXPECT_FLOAT_EQ(row.passiveIncomeInfo[0].income, 0.05f);
    // The fixture has Parking at level 1 only, so the row for level 2 leaves 0.01 in place.
    EXPECT_FLOAT_EQ(row.passiveIncomeInfo[1].income, 0.01f);
    // Reward levels start at 2: level 3 goes to index 1, while level 9 would be index 7, beyond
    // the two entries, and is skipped without adding one.
    EXPECT_EQ(row.hotelStarsInfo[1].starsCount, 60);
    EXPECT_EQ(row.hotelStarsInfo[1].reachReward.value, 400);
    EXPECT_EQ(row.hotelStarsInfo.size(), 2u);
    EXPECT_EQ(CountLines("Problem"), 0);
}

struct FailingSection {
    const char* text;
    const char* failure;
};

// The cases cover a level out of range, a zero stack, a fraction for a whole number, an unknown
// hotel, a short row, a decimal comma and an object in place of an array.
TEST_F(CustomBalanceTest, AFailingRowEndsOnlyItsOwnSection) {
    const std::vector<FailingSection> cases = {
        {R"("RoomSettings": [["Hotel_1", "1", "5", "2"], ["Hotel_1", "7", "1", "1"], ["Hotel_1", "3", "99", "99"]])",
         "Problem filling room settings: "},
        {R"("LevelRewardSettings": [["Hotel_1", "2", "250", "30"], ["Hotel_1", "1", "1", "1"]])",
         "Problem filling level reward settings: "},
        {R"("MoneyInStack": [["Hotel_1", "0"]])", "Problem filling soft in stack settings: "},
        {R"("BarSettings": [["Hotel_1", "70.5", "15"]])", "Problem filling bar settings: "},
        {R"("PoolSettings": [["Hotel_9", "60", "0.8"]])", "Problem filling pool settings: "},
        {R"("ToiletSettings": [["Hotel_1", "10"]])", "Problem filling toilet settings: "},
        {R"("VendingSettings": [["Hotel_1", "45", "0,65"]])", "Problem filling vending settings: "},
        {R"("ParkingSettings": {"Hotel_1": 1})", "Problem filling parking settings: "},
    };
    for (const FailingSection& c : cases) {
        ExpectError(c.failure);
        // The valid section stands after the failing one, so its value shows that filling went on.
        Custom(std::string("{") + c.text + R"(, "FireZoneSettings": [["Hotel_1", "90", "0.8"]]})");
        EXPECT_EQ(Row().fireplaceUseReward, 90) << c.text;
        // Cleared so that the next case cannot pass on the 90 left by this one.
        Row().fireplaceUseReward = 0;
    }
    EXPECT_EQ(Row().roomIncomeData[0].rentPrice.value, 5);   // before the failing row
    EXPECT_EQ(Row().roomIncomeData[2].rentPrice.value, 10);  // after it
    // Level 2 was written to index 0 before level 1, which has no entry, ended the section.
    EXPECT_EQ(Row().hotelStarsInfo[0].starsCount, 30);
    // Neither this nor the bar reward is set by the fixture, so both still have the values of a
    // new row.
    EXPECT_EQ(Row().moneyCountInStack, 8);
    EXPECT_EQ(Row().barServeReward, 15);
}

TEST_F(CustomBalanceTest, HandsTheVipTipsReadBeforeAFailureToTheOffers) {
    ExpectError("Problem filling soft in vip tips: ");
    Custom(R"({"VipTipsValue": [["Hotel_2", "40"], ["Hotel_2", "41"], ["Hotel_1", "10"]]})");
    // The repeated Hotel_2 ends the section: the first row's 40 stands, 41 is not taken, and
    // Hotel_1 behind it is not reached.
    EXPECT_EQ(offers.IngameOfferInfoByHotel()[1].vipTips.value, 40);
    EXPECT_EQ(offers.IngameOfferInfoByHotel()[0].vipTips.value, 0);
}

TEST_F(CustomBalanceTest, AnUnreadableTextIsLoggedAndStartUpGoesOn) {
    ExpectError("Problem filling custom balance: ");
    // The custom text is valid JSON but an array at the top, where sections are looked up by name.
    // The room id differs from the row's only in case and still matches.
    Fill(R"({"Hotel_1": [{"id": "zone_1.room_02", "prices": [1, 2, 3]}]})", "[[\"Hotel_1\"]]");
    EXPECT_EQ(Values(Row().roomUnlockData[1]), (std::vector<float>{1, 2, 3}));
    Custom("null");
    // One line for each of the two fills, so a text of null also runs through to the end.
    EXPECT_EQ(CountLines("Time elapsed: "), 2);
    EXPECT_EQ(lines.back().rfind("Time elapsed: ", 0), 0u);
}

}  // namespace
