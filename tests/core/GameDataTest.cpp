/*
 * Checks the central game data on a small balance: first start, switching hotels, unlock records,
 * staff levels and saving. Start() flushes the store and builds new data from the same asset, so a
 * second Start() in a test stands for the next run of the game and shows what was really written.
 * It also destroys the earlier data, so references taken from the first run must not be used after
 * it. The balance rows stay as the asset gives them, while payments and levels go into the saved
 * record.
 */
#include "GameDataFixture.h"

namespace {

class GameDataTest : public GameDataFixture {};

TEST_F(GameDataTest, AFirstStartReadsTheFirstHotelAndWritesTheNewRecord) {
    EXPECT_FALSE(PreferenceStore::HasKey("currentHotelId"));
    GameData& game = Start();
    EXPECT_EQ(game.CurrentHotelId->Value(), "Hotel_1");
    EXPECT_EQ(game.currentHotel->Id, HotelId::Hotel_1);
    EXPECT_EQ(game.currentRemoteData->Id, HotelId::Hotel_1);
    EXPECT_EQ(game.ingameOfferData.CurrentOffersInfo()->id, HotelId::Hotel_1);
    EXPECT_EQ(game.wallet->GetValue(Currency::Dollar), 25);
    EXPECT_FALSE(Stored().empty());
    EXPECT_FALSE(game.IsDirty);
    EXPECT_EQ(game.GetStarsForItemUpgrade(UpgradeEventType::Room, 1), 2);
    // A level without a reward row gives -1, which keeps it apart from a reward of zero stars.
    EXPECT_EQ(game.GetStarsForItemUpgrade(UpgradeEventType::Room, 2), -1);
}

TEST_F(GameDataTest, AStoredNameOfNoHotelMeansTheFirst) {
    PreferenceStore::SetString("currentHotelId", "Hotel_9");
    ExpectError("No hotel is called \"Hotel_9\"");
    GameData& game = Start();
    EXPECT_EQ(game.currentHotel->Id, HotelId::Hotel_1);
    EXPECT_EQ(game.currentRemoteData->Id, HotelId::Hotel_1);
    // The bad name is replaced in the store as well, not just passed over in memory.
    EXPECT_EQ(PreferenceStore::GetString("currentHotelId"), "Hotel_1") << "so that the hotel loaded is the first";
}

TEST_F(GameDataTest, SwitchingRepointsTheCurrentHotelAndKeepsTheRest) {
    GameData& game = Start();
    game.Dirty();
    // Hotel names are matched without regard to case, yet the store keeps the name as it was
    // passed in.
    game.SwitchCurrentHotel("hotel_2");
    EXPECT_EQ(game.currentHotel->Id, HotelId::Hotel_2);
    EXPECT_EQ(game.currentRemoteData->Id, HotelId::Hotel_2);
    EXPECT_EQ(game.ingameOfferData.CurrentOffersInfo()->id, HotelId::Hotel_2);
    EXPECT_EQ(PreferenceStore::GetString("currentHotelId"), "hotel_2");
    // The change marked before the switch is still waiting to be saved.
    EXPECT_TRUE(game.IsDirty);
    game.SwitchCurrentHotel("Hotel_3");
    EXPECT_EQ(game.currentRemoteData, nullptr);  // the asset has no row for it
    ExpectError("no balance row for Hotel_3");
    // Without a balance row the call reports an error and falls back to 8, so callers still get a
    // usable number.
    EXPECT_EQ(game.MoneyCountInStack(), 8);
}

TEST_F(GameDataTest, UsedTooEarlyOrInitialisedTwiceIsAnError) {
    GameData early;
    EXPECT_THROW(early.HotelLevel(), std::logic_error);
    GameData& game = Start();
    CostData& record = game.GetRoomUnlockData("Zone_1.Room_02");
    ExpectError("already initialised");
    game.Initialize(config);
    // The second Initialize is refused and leaves the data alone; the same address shows that the
    // record was not rebuilt.
    EXPECT_EQ(&game.GetRoomUnlockData("Zone_1.Room_02"), &record);
}

TEST_F(GameDataTest, AnUnlockRecordIsCopiedOnceAndKeepsWhatWasPaid) {
    GameData& game = Start();
    CostData& record = game.GetRoomUnlockData("Zone_1.Room_02");
    EXPECT_EQ(&game.GetRoomUnlockData("Zone_1.Room_02"), &record);
    // Pays 10 of the 15 on the saved copy. The balance row keeps 15, and the next run finds 5
    // still owed.
    record.costs[0].Decrease(CostOf({Currency::Dollar, 10}));
    EXPECT_EQ(game.currentRemoteData->roomUnlockData[0].costs[0].Price[0].value, 15);  // the balance is untouched
    game.Dirty();
    game.Save();

    GameData& again = Start();
    EXPECT_EQ(again.GetRoomUnlockData("Zone_1.Room_02").costs[0].Price[0].value, 5);
}

TEST_F(GameDataTest, AnItemPaidByVideosNeedsNoPrices) {
    GameData& game = Start();
    const CostData& ads = game.GetRoomUnlockData("Zone_2.Stand_ad");
    ASSERT_EQ(ads.costs.size(), 3u);
    // An empty cost counts as an ad too, so IsAd alone would not show that there is a price entry.
    for (const Cost& cost : ads.costs) EXPECT_TRUE(cost.IsAd() && !cost.Price.empty());
    // The ending is matched by case: with capitals the item is an ordinary one, and its missing
    // prices are an error.
    ExpectError("The balance has no prices for \"Zone_2.Stand_AD\"");
    EXPECT_TRUE(game.GetRoomUnlockData("Zone_2.Stand_AD").costs.empty());
}

TEST_F(GameDataTest, StaffRowsFollowTheSavedLevelUpToTheLast) {
    GameData& game = Start();
    // Saved levels count the rows from zero: level 1 is the second row, and 7 lies past the three
    // rows and gets the last.
    game.currentHotel->conciergeLevel = 7;
    EXPECT_EQ(game.GetConciergeData().serveTime, 3);
    game.currentHotel->conciergeLevel = 1;
    EXPECT_EQ(game.GetConciergeData().serveTime, 2);
    EXPECT_EQ(game.GetCleanerData().serveTime, 1);  // the one default row

    game.UpgradeSupplier("Supplier", 2);
    // The second upgrade changes the level in the existing record and adds no other. Unlike hotel
    // names, supplier names must match in case.
    game.UpgradeSupplier("Supplier", 3);
    EXPECT_EQ(game.currentHotel->unlockedSuppliers.size(), 1u);
    EXPECT_EQ(game.GetSupplierUnlockInfo("Supplier")->level, 3);
    EXPECT_EQ(game.GetSupplierUnlockInfo("supplier"), nullptr);
    EXPECT_TRUE(game.IsDirty);
}

class SettingsListener : public engine::Tracked {
public:
    void Game_OnPlayerSettingsUpdated(TransportType ride, PlayerSkinType skin) { heard.emplace_back(ride, skin); }
    std::vector<std::pair<TransportType, PlayerSkinType>> heard;
};

TEST_F(GameDataTest, SavesAtOnceOnlyWhatChanged) {
    GameData& game = Start();
    SettingsListener listener;
    game.OnPlayerSettingsUpdated.Add(&listener, &SettingsListener::Game_OnPlayerSettingsUpdated);
    // The level serves as a marker: it shows up in the stored text once some other change causes a
    // write.
    game.currentHotel->UpgradeLevel = 4;  // not marked dirty: only a real change writes it

    // The default skin is already worn and the first hotel already open, so neither call changes
    // anything, writes or tells the listener.
    game.SetPlayerSkin(PlayerSkinType::PlayerSkinDefault);
    game.UnlockHotel(HotelId::Hotel_1);
    EXPECT_THAT(Stored(), testing::Not(testing::HasSubstr("\"UpgradeLevel\":4")));
    EXPECT_TRUE(listener.heard.empty());

    game.SetPlayerSkin(PlayerSkinType::PlayerSkinGold);
    EXPECT_THAT(Stored(), testing::HasSubstr("\"UpgradeLevel\":4"));
    game.SetPermanentTransport(TransportType::Pony);
    // The event carries the ride and the skin together, whichever of them changed, so the first
    // record still has no ride.
    EXPECT_THAT(listener.heard, testing::ElementsAre(std::pair(TransportType::None, PlayerSkinType::PlayerSkinGold),
                                                     std::pair(TransportType::Pony, PlayerSkinType::PlayerSkinGold)));
    game.UnlockHotel(HotelId::Hotel_2);
    game.UnlockTransport(TransportType::Pony);
    game.UnlockTransport(TransportType::Pony);
    EXPECT_TRUE(game.IsHotelUnlocked(HotelId::Hotel_2));
    EXPECT_EQ(game.GetUnlockedTransport().size(), 1u);

    // No Save() was called in this test; the setters and unlocks wrote their changes themselves.
    GameData& again = Start();
    EXPECT_EQ(again.GetPlayerSkin(), PlayerSkinType::PlayerSkinGold);
    EXPECT_EQ(again.GetPermanentTransport(), TransportType::Pony);
    EXPECT_THAT(again.GetUnlockedHotels(), testing::ElementsAre(HotelId::Hotel_1, HotelId::Hotel_2));
    EXPECT_EQ(again.GetHotelLevel(HotelId::Hotel_1), 4);
}

TEST_F(GameDataTest, TheRemoteLimitsReplaceTheCatalogues) {
    config.hotelAccumulationLimit = 500;
    config.hotelIncomeNotificationThreshold = 400;
    GameData& game = Start();
    EXPECT_EQ(game.hotelsData.hotelAccumulationLimit, 500);
    EXPECT_EQ(game.hotelsData.hotelIncomeLimitToNotify, 400);
}

}  // namespace
