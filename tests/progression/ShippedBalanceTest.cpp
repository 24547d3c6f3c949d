/*
 * Checks the balance data that ships with the game: the asset, the built-in tables laid over it,
 * and how the two fit together. Some tests call FillRemoteBalance and read corrected values, while
 * others compare the tables with the asset as loaded, where a row without a partner would have no
 * effect. The offer reward table is also tested alone, on small texts.
 */
#include <nlohmann/json.hpp>

#include "core/data/GameData.h"
#include "engine/assets/Asset.h"
#include "progression/BuiltInBalance.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"

namespace {

using Json = nlohmann::ordered_json;

class ShippedBalanceTest : public testing::Test {
protected:
    // An empty config is filled with the built-in tables, so the tests read the same texts the
    // game falls back on.
    ShippedBalanceTest() : config(BuiltInBalance::WithDefaults({})) {}

    // The result of the search is dereferenced unchecked, so the asset must hold a row for the id.
    // An unknown hotel name turns into HotelId::None in the overload below.
    RemoteData& Row(HotelId id) { return *std::ranges::find(data->remoteData, id, &RemoteData::Id); }
    RemoteData& Row(const std::string& hotel) { return Row(HotelIdExtends::FromString(HotelId::None, hotel)); }
    // Each section is a list of rows whose cells are all strings, numbers included. A cell of
    // another type makes the conversion throw.
    std::vector<std::vector<std::string>> Custom(const char* section) const {
        return Json::parse(config.customBalance)[section].get<std::vector<std::vector<std::string>>>();
    }

    // Members are built in this order, so the sandbox exists before the asset is loaded into data.
    Sandbox sandbox;
    LumKitGameConfig config;
    std::shared_ptr<GameData> data = engine::Asset<GameData>(std::string(GameData::kAddress)).Shared();
};

TEST_F(ShippedBalanceTest, TheGameOwnTablesCorrectTheAssetWithoutAnError) {
    data->FillRemoteBalance({});
    EXPECT_EQ(Row(HotelId::Hotel_1).moneyCountInStack, 8);
    EXPECT_EQ(Row(HotelId::Hotel_3).moneyCountInStack, 25);
    EXPECT_EQ(Row(HotelId::Hotel_1).roomUnlockData[0].costs[0].Price[0].value, 0);  // the tutorial's free room
    EXPECT_EQ(Row(HotelId::Hotel_1).hotelStarsInfo.back().starsCount, 240);
    EXPECT_EQ(Row(HotelId::Hotel_2).hotelStarsInfo.back().starsCount, 430);
    EXPECT_EQ(Row(HotelId::Hotel_3).hotelStarsInfo.back().reachReward.value, 40000);
    EXPECT_EQ(data->ingameOfferData.IngameOfferInfoByHotel()[1].vipTips.value, 40);
    EXPECT_EQ(data->ingameOfferData.OfferRewardByLevel().size(), 199u);
}

// The remote tables change only entries that the asset has: a row without its entry would be lost silently.
TEST_F(ShippedBalanceTest, EveryRowOfTheTablesHasItsEntryInTheAsset) {
    const Json prices = Json::parse(config.pricesBalance);
    for (const auto& [hotel, items] : prices.items()) {
        RemoteData& row = Row(hotel);
        for (const Json& item : items) {
            const std::string id = item["id"];
            const auto entry = std::ranges::find_if(row.roomUnlockData, [&](const CostData& d) {
                std::string lower = d.Id;
                // The table ids are in lower case and matching is exact, so the asset's id is
                // lowered for the comparison. The unsigned char parameter keeps negative char
                // values out of tolower, where they are undefined.
                std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
                return lower == id;
            });
            // Must stop the test here, since entry is dereferenced next.
            ASSERT_NE(entry, row.roomUnlockData.end()) << hotel << " " << id;
            // More prices than levels would add levels to the entry instead of correcting those it
            // has.
            EXPECT_GE(entry->costs.size(), item["prices"].size()) << entry->Id;
            // Applying a table sets the first price of a level alone, so a second one would keep
            // its old value.
            for (const Cost& cost : entry->costs) EXPECT_EQ(cost.Price.size(), 1u) << entry->Id;
        }
    }
    // The cells are hotel, level and upgrade type. Levels are compared as text, so "01" would not
    // match level 1.
    for (const auto& r : Custom("StarsIncome")) {
        const auto& infos = Row(r[0]).upgradeEventsRewardInfo;
        EXPECT_TRUE(std::ranges::any_of(infos,
                                        [&](const HotelUpgradeEventInfo& i) {
                                            return engine::EnumName(i.upgradeType) == r[2] &&
                                                   std::to_string(i.level) == r[1];
                                        }))
            << r[0] << r[1];
    }
    // Here the upgrade type is the fourth cell, not the third as in StarsIncome.
    for (const auto& r : Custom("PassiveIncome")) {
        const auto& infos = Row(r[0]).passiveIncomeInfo;
        EXPECT_TRUE(std::ranges::any_of(infos,
                                        [&](const PassiveIncomeInfo& i) {
                                            return engine::EnumName(i.upgradeType) == r[3] &&
                                                   std::to_string(i.level) == r[1];
                                        }))
            << r[0] << r[1];
    }
    for (const auto& r : Custom("LevelRewardSettings")) {
        const auto& levels = Row(r[0]).hotelStarsInfo;
        // The level less 2 must be a valid index: with three entries "4" passes as 2 and "5" fails
        // as 3. The cast keeps the comparison signed, as level "1" gives -1, which would turn into
        // a huge number against an unsigned size.
        EXPECT_LT(std::stoi(r[1]) - 2, static_cast<int>(levels.size())) << r[0] << r[1];
    }
    for (const auto& r : Custom("RoomSettings")) {
        const auto& rooms = Row(r[0]).roomIncomeData;
        EXPECT_TRUE(
            std::ranges::any_of(rooms, [&](const RoomIncomeInfo& i) { return std::to_string(i.level) == r[1]; }))
            << r[0] << r[1];
    }
}

TEST_F(ShippedBalanceTest, StaffListsHaveARowForEachLevelAndCleanersGetQuicker) {
    for (const RemoteData& row : data->remoteData) {
        EXPECT_EQ(row.conciergeUpgradeSpeedData.size(), 3u);
        ASSERT_EQ(row.cleanerUpgradeSpeedData.size(), 3u);
        for (std::size_t i = 1; i < row.cleanerUpgradeSpeedData.size(); ++i) {
            // The value must rise strictly with the level, so two equal neighbours fail as well.
            EXPECT_GT(row.cleanerUpgradeSpeedData[i].serveTime, row.cleanerUpgradeSpeedData[i - 1].serveTime);
        }
        for (std::size_t i = 1; i < row.hotelStarsInfo.size(); ++i) {
            EXPECT_GT(row.hotelStarsInfo[i].starsCount, row.hotelStarsInfo[i - 1].starsCount);
        }
    }
}

TEST_F(ShippedBalanceTest, TheMoneyOfferTableFallsBackAtItsTwoDrops) {
    data->FillRemoteBalance({});
    const IngameOfferData& offers = data->ingameOfferData;
    // The pairs 112 and 113, and 305 and 306, sit on both sides of a drop, from 3400 to 400 and
    // from 12300 to 1800. Level 9999 lies past the last row and keeps its reward.
    const std::vector<std::pair<int, float>> rewards = {
        {0, 60}, {1, 80}, {4, 100}, {7, 220}, {112, 3400}, {113, 400}, {305, 12300}, {306, 1800}, {9999, 21700}};
    for (const auto& [level, dollars] : rewards) EXPECT_EQ(offers.GetCurrentOfferReward(level).value, dollars) << level;
}

TEST(OfferRewardTable, TheRemoteTableReplacesTheAssetsInTextOrder) {
    Sandbox sandbox;
    IngameOfferData offers;
    // Rows are kept in text order, and the last one whose level has been reached wins. Level 1
    // reaches neither and gets the default of 60, level 4 reaches the row for 2, and level 5
    // reaches both but takes the 50 that stands later.
    offers.FillRemoteBalance({}, R"({"5": 100, "2": 50})");
    EXPECT_EQ(offers.GetCurrentOfferReward(1).value, 60);
    EXPECT_EQ(offers.GetCurrentOfferReward(4).value, 50);
    EXPECT_EQ(offers.GetCurrentOfferReward(5).value, 50);  // the later row wins
    for (const char* unreadable : {"", "null", R"({"x": 1})", R"({"3": 1.5})"}) {
        // The length separates the texts that are passed over silently, such as null with its four
        // characters, from those that log an error. Either way the two earlier rows stay.
        if (std::string_view(unreadable).size() > 4) ExpectError("Problem filling soft offer balance: ");
        offers.FillRemoteBalance({}, unreadable);
        EXPECT_EQ(offers.OfferRewardByLevel().size(), 2u) << unreadable;
    }
    // An empty object is a valid table, so it does replace the rows, and even level 100 falls back
    // to 60.
    offers.FillRemoteBalance({}, "{}");
    EXPECT_EQ(offers.GetCurrentOfferReward(100).value, 60);
}

}  // namespace

TEST_F(ShippedBalanceTest, TheGameDataNamesTheSharedSoundsAndItemTransfers) {
    ASSERT_TRUE(data->soundData.Get());
    // Compares addresses: the game data must point to the very object that loading by name gives,
    // not to a copy.
    EXPECT_EQ(data->soundData.Get(), engine::Asset<SoundData>("SoundData").Get());
    EXPECT_TRUE(data->soundData->GetAudio(SoundType::bg_music));
    ASSERT_TRUE(data->itemsTransferData.Get());
    EXPECT_EQ(data->itemsTransferData.Get(), engine::Asset<ItemsTransferData>("ItemsTransferData").Get());
}
