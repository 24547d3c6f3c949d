/*
 * Checks the saved game record: its JSON text, the defaults of a new game, the mending of old or
 * damaged records and the operations on the hotels in it. Load goes through the steps of a game
 * start, from stored text to a completed record and back to the store. Some tests use that path,
 * others parse text or change a record in memory. Several compare the written JSON literally, so
 * renaming or reordering a stored field makes them fail.
 */
#include <nlohmann/json.hpp>

#include "core/save/SavedGameData.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "core/storage/PrefsJson.h"
#include "support/Sandbox.h"

namespace {

using Json = nlohmann::ordered_json;
using SavedGamePrefs = Core::Storage::Prefs::PrefsJson<SavedGameData>;

const std::string kKey(SavedGameData::kKey);

/// What the game does with the record at every start.
SavedGamePrefs Load() {
    SavedGamePrefs prefs(kKey, SavedGameData::DefaultSettings());
    prefs.Value().CheckOnNewHotels();
    // CheckOnNewHotels changes the record through the reference from Value(), so this explicit
    // Save is what carries the change to the store.
    prefs.Save();
    return prefs;
}

// Needs no store, so a test can feed it a hand-written record.
SavedGameData Parse(const std::string& text) {
    SavedGameData record;
    ReadJson(text, record);
    return record;
}

// The ordered JSON type keeps fields in the order they were written, which the comparisons of
// dump() text depend on.
Json Stored() { return Json::parse(PreferenceStore::GetString(kKey)); }

TEST(SavedGameDataTest, AFirstStartWritesTheNewGameRecordAtOnce) {
    Sandbox sandbox;
    {
        SavedGamePrefs untouched(kKey, SavedGameData::DefaultSettings());
        EXPECT_EQ(untouched.Value().HotelData.size(), 3u);
        EXPECT_FALSE(PreferenceStore::HasKey(kKey));  // a default reaches the store only when saved
    }
    Load();
    const std::string hotel =
        R"({"version":1,"Id":2,"UpgradeLevel":0,"StartsCount":0,"TimeHotelWasLeft":"","conciergeLevel":0,)"
        R"("cleanerLevel":0,"conciergeCanCollectMoney":false,"cleanerCanCollectMoney":false,"unlockConcierge":[],)"
        R"("unlockCleaner":[],"unlockItems":[],"unlockedSuppliers":[],"unlockedCleaners":[],"unlockedRooms":[],)"
        R"("unlockedData":[],"unlockedTransport":[],"unlockedCustomize":[]})";
    Json stored = Stored();
    // Entry 1 is the hotel with Id 2, because a new record lists the hotels by rising Id. Its ride
    // list is [] while the game-wide one below is null; MoveLegacyTransport treats the two
    // differently.
    EXPECT_EQ(stored["HotelData"][1].dump(), hotel);
    EXPECT_EQ(stored["unlockedHotels"].dump(), "[1]");
    EXPECT_EQ(stored["HotelData"][0]["Id"], 1);
    EXPECT_EQ(stored["HotelData"][2]["Id"], 3);
    // Taken out so that the remaining fields can be compared as one short text.
    stored.erase("HotelData");
    EXPECT_EQ(stored.dump(),
              R"({"unlockedHotels":[1],"unlockedTransport":null,"permanentTransport":0,"playerSkin":1})");
}

TEST(SavedGameDataTest, EverythingSurvivesARestartAsItWasWritten) {
    Sandbox sandbox;
    {
        // Lives in its own block, so the cached record is gone before the restart and later values
        // must come from the store.
        SavedGamePrefs prefs = Load();
        SavedGameData& game = prefs.Value();
        game.unlockedHotels->push_back(HotelId::Hotel_2);
        game.playerSkin = PlayerSkinType::PlayerSkinGold;
        HotelData& hotel = *game.FindHotel(HotelId::Hotel_2);
        hotel.UpgradeLevel = 2;
        // The field is a string that holds a date in JSON form, quotes included, so the quotes
        // appear escaped inside the record.
        hotel.TimeHotelWasLeft = DateText::ToJson(engine::Time::UtcNow());
        hotel.unlockConcierge = {ConciergeId::Reception_2};
        hotel.unlockItems = {"Lobby.Reception", "zone_1.room_02"};
        // Sets level 1 and appends item 2 to the room's usedItemsSequence, which is read back
        // after the restart.
        hotel.UpgradeRoom("zone_1.room_02", 1, 2);
        hotel.unlockedSuppliers.push_back({"supplier_1", 3});
        Cost cost;
        cost.Price = {{Currency::Dollar, 0.1f}, {Currency::AD, 0}};
        cost.hasShowAd = true;
        hotel.unlockedData.emplace_back("zone_1.room_02", std::vector<Cost>{});
        hotel.unlockedData.back().costs.push_back(std::move(cost));
        // This bed was not unlocked before; the call adds it and marks it as used.
        hotel.SetUseCustomize(CustomizeTargetType::Room, CustomizationItemType::Bed, 4);
        prefs.Save();
    }
    const Json stored = Stored();
    // The float 0.1 must be written in its short form, not widened to 0.10000000149011612, and
    // still read back as the same float. IsZero and IsAd are computed, yet they are written next
    // to the stored fields.
    EXPECT_EQ(stored["HotelData"][1]["unlockedData"][0]["costs"][0].dump(),
              R"({"Price":[{"currency":0,"value":0.1},{"currency":2,"value":0.0}],"hasShowAd":true,)"
              R"("IsZero":false,"IsAd":false})");
    PreferenceStore::Save();
    sandbox.Restart();

    SavedGamePrefs prefs = Load();
    const SavedGameData& game = prefs.Value();
    EXPECT_THAT(*game.unlockedHotels, testing::ElementsAre(HotelId::Hotel_1, HotelId::Hotel_2));
    EXPECT_EQ(game.playerSkin, PlayerSkinType::PlayerSkinGold);
    const HotelData& hotel = game.HotelData[1];
    EXPECT_EQ(hotel.UpgradeLevel, 2);
    EXPECT_TRUE(DateText::FromJson(hotel.TimeHotelWasLeft));
    EXPECT_THAT(hotel.unlockConcierge, testing::ElementsAre(ConciergeId::Reception_2));
    EXPECT_THAT(hotel.unlockItems, testing::ElementsAre("Lobby.Reception", "zone_1.room_02"));
    EXPECT_THAT(hotel.unlockedRooms[0].usedItemsSequence, testing::ElementsAre(2));
    EXPECT_EQ(hotel.unlockedSuppliers[0].level, 3);
    const Cost& cost = hotel.unlockedData[0].costs[0];
    EXPECT_EQ(cost.Price[0].value, 0.1f);
    EXPECT_TRUE(cost.hasShowAd);
    EXPECT_EQ(hotel.unlockedCustomize[0].id, 4);
    EXPECT_TRUE(hotel.unlockedCustomize[0].isUsed);
    // Load has already read and saved the record again, so this also shows that reading and
    // writing settle on the same text.
    EXPECT_EQ(PreferenceStore::GetString(kKey), WriteJson(game));
}

TEST(SavedGameDataTest, ComputedCostFlagsAreIgnoredWhenRead) {
    const SavedGameData game =
        Parse(R"({"HotelData":[{"Id":1,"unlockedData":[{"Id":"x","costs":[{"Price":[{"currency":0,"value":40}],)"
              R"("hasShowAd":false,"IsZero":true,"IsAd":true}]}]}]})");
    const Cost& cost = game.HotelData[0].unlockedData[0].costs[0];
    // The text claims true for both flags, but they are worked out from the price of 40, so
    // neither holds.
    EXPECT_FALSE(cost.IsZero());
    EXPECT_FALSE(cost.IsAd());
}

TEST(SavedGameDataTest, CompletesOlderRecordsAndMendsOddValues) {
    // Each odd value has its own repair: negative levels become 0, a time that isn't a date
    // becomes empty, a null item list becomes an empty one, a null room is dropped, and the
    // unknown "future" field is skipped. The missing third hotel is added by CheckOnNewHotels.
    SavedGameData game = Parse(
        R"({"unlockedHotels":null,"future":{"a":1},"HotelData":[{"Id":2,"UpgradeLevel":-3,"conciergeLevel":-1,)"
        R"("TimeHotelWasLeft":"yesterday","unlockItems":null,"unlockedRooms":[null,{"roomId":"r","roomLevel":-2}],)"
        R"("unlockedTransport":null},{"Id":1,"TimeHotelWasLeft":"\"2025-06-02T12:00:00Z\""}]})");
    game.CheckOnNewHotels();
    // Null stands for a list that was never filled, so the first hotel is unlocked.
    EXPECT_THAT(*game.unlockedHotels, testing::ElementsAre(HotelId::Hotel_1));
    ASSERT_EQ(game.HotelData.size(), 3u);
    EXPECT_EQ(game.HotelData[0].Id, HotelId::Hotel_2);  // entries keep their places; new ones go last
    EXPECT_EQ(game.HotelData[2].Id, HotelId::Hotel_3);

    const HotelData& odd = game.HotelData[0];
    EXPECT_EQ(odd.UpgradeLevel, 0);
    EXPECT_EQ(odd.conciergeLevel, 0);
    EXPECT_EQ(odd.TimeHotelWasLeft, "");
    EXPECT_TRUE(odd.unlockItems.empty());
    ASSERT_EQ(odd.unlockedRooms.size(), 1u);
    EXPECT_EQ(odd.unlockedRooms[0].roomLevel, 0);
    EXPECT_FALSE(odd.unlockedTransport);  // here null has a meaning: the list was moved
    // This hotel's text has no ride list at all, which gives a present list; only an explicit null
    // reads as moved.
    EXPECT_TRUE(game.HotelData[1].unlockedTransport);
    EXPECT_EQ(game.HotelData[1].TimeHotelWasLeft, "\"2025-06-02T12:00:00Z\"");

    // An empty list is a value of its own and stays empty, unlike the null above, which gained
    // Hotel_1.
    SavedGameData empty = Parse(R"({"unlockedHotels":[]})");
    empty.CheckOnNewHotels();
    EXPECT_TRUE(empty.unlockedHotels->empty());
}

TEST(SavedGameDataTest, AnUnreadableRecordIsKeptAsideAndANewGameBegins) {
    Sandbox sandbox;
    // The texts fail in different ways: cut-off JSON, an array, a bare null, and a field of the
    // wrong type. One bad field is enough to set the whole record aside.
    for (const std::string text :
         {"{\"unlockedHotels\": [1,", "[]", "null", R"({"HotelData":[{"UpgradeLevel":"two"}]})"}) {
        PreferenceStore::SetString(kKey, text);
        ExpectError("could not be read");
        SavedGamePrefs prefs = Load();
        EXPECT_TRUE(prefs.WasBroken()) << text;
        // The unreadable text is copied to a second key, since the Save inside Load writes the new
        // game over the original.
        EXPECT_EQ(PreferenceStore::GetString("savedGame.broken"), text);
        EXPECT_EQ(prefs.Value().HotelData.size(), 3u);
        EXPECT_EQ(PreferenceStore::GetString(kKey), WriteJson(SavedGameData::DefaultSettings()));
    }
    // The last round left a good record in the store, so this load is an ordinary one.
    EXPECT_FALSE(Load().WasBroken());
}

TEST(SavedGameDataTest, MovesALongerLegacyRideListToTheWholeGame) {
    SavedGameData game = SavedGameData::DefaultSettings();
    HotelData& hotel = game.HotelData[0];
    hotel.unlockedTransport = {TransportType::Monocycle, TransportType::Suitcase};
    game.unlockedTransport.emplace();
    // The hotel's two rides outnumber the empty game-wide list, so they replace it and the hotel's
    // list becomes null. That null makes the second call return false.
    EXPECT_TRUE(game.MoveLegacyTransport(hotel));
    EXPECT_THAT(*game.unlockedTransport, testing::ElementsAre(TransportType::Monocycle, TransportType::Suitcase));
    EXPECT_FALSE(hotel.unlockedTransport);
    EXPECT_FALSE(game.MoveLegacyTransport(hotel));
    // The null has to reach the stored text, or the hotel would look unmoved after the next read.
    EXPECT_EQ(Json::parse(WriteJson(game))["HotelData"][0]["unlockedTransport"], nullptr);

    HotelData& shorter = game.HotelData[1];
    shorter.unlockedTransport = {TransportType::Pony, TransportType::Fan};
    // Two rides against two is not longer, so both lists stay as they are.
    EXPECT_FALSE(game.MoveLegacyTransport(shorter));
    EXPECT_EQ(shorter.unlockedTransport->size(), 2u);
    EXPECT_EQ(game.unlockedTransport->at(0), TransportType::Monocycle);

    SavedGameData fresh = SavedGameData::DefaultSettings();
    // With no game-wide list yet, the call creates an empty one but still returns false, because
    // no ride was moved.
    EXPECT_FALSE(fresh.MoveLegacyTransport(fresh.HotelData[0]));
    EXPECT_TRUE(fresh.unlockedTransport && fresh.unlockedTransport->empty());
}

TEST(HotelDataTest, RoomsAndStationsAreFoundByExactIdAndKeepTheirAddresses) {
    HotelData hotel;
    hotel.UpgradeRoom("zone_1.room_02", 1, 2);
    RoomUnlockInfo* room = hotel.GetRoomUpgrades("zone_1.room_02");
    // A hundred additions would force a std::vector to reallocate and leave room dangling. Callers
    // may hold such pointers, so the container must keep its elements in place.
    for (int i = 0; i < 100; ++i) hotel.UpgradeRoom("room_" + std::to_string(i), 1, 0);
    // A known id updates its entry: the level becomes 2, and item 0 joins the earlier 2 in the
    // sequence.
    hotel.UpgradeRoom("zone_1.room_02", 2, 0);
    EXPECT_EQ(hotel.GetRoomUpgrades("zone_1.room_02"), room);
    EXPECT_EQ(room->roomLevel, 2);
    EXPECT_THAT(room->usedItemsSequence, testing::ElementsAre(2, 0));
    EXPECT_EQ(hotel.GetRoomUpgrades("Zone_1.room_02"), nullptr);

    hotel.UpgradeCleaner("pool_cleaner", 1);
    CleanerUnlockInfo* station = hotel.GetCleanerUpgrades("pool_cleaner");
    for (int i = 0; i < 100; ++i) hotel.UpgradeCleaner("cleaner_" + std::to_string(i), 1);
    hotel.UpgradeCleaner("pool_cleaner", 3);
    EXPECT_EQ(station->level, 3);
    // The repeated upgrade of pool_cleaner added no entry, so it is 100 plus 1.
    EXPECT_EQ(hotel.unlockedCleaners.size(), 101u);
}

TEST(HotelDataTest, OneCustomisationIsInUsePerTargetAndKind) {
    HotelData hotel;
    constexpr auto kRoom = CustomizeTargetType::Room;
    constexpr auto kBed = CustomizationItemType::Bed;
    hotel.UnlockCustomize(kRoom, kBed, 1);
    // Unlocking the same thing twice keeps one entry. The three counted below are Room 1, Hotel 1
    // and Room 3.
    hotel.UnlockCustomize(kRoom, kBed, 1);
    hotel.SetUseCustomize(kRoom, kBed, 1);
    hotel.SetUseCustomize(CustomizeTargetType::Hotel, kBed, 1);
    hotel.SetUseCustomize(kRoom, kBed, 3);  // never unlocked: unlocked now
    EXPECT_EQ(hotel.unlockedCustomize.size(), 3u);
    // Using 3 switched off 1 for the same target and kind. The Hotel entry has another target and
    // stays in use, so two are used in total.
    EXPECT_FALSE(hotel.GetUnlockedCustomize(kRoom, kBed, 1)->isUsed);
    EXPECT_EQ(hotel.GetUsedCustomize(kRoom, kBed)->id, 3);
    EXPECT_EQ(hotel.GetUsedCustomize(kRoom, CustomizationItemType::Sofa), nullptr);
    EXPECT_EQ(hotel.GetAllUsed().size(), 2u);
}

TEST(SavedGameDataTest, AHotelNameThatNamesNoHotelMeansTheFirst) {
    Sandbox sandbox;
    SavedGameData game = SavedGameData::DefaultSettings();
    // Hotel names match in any mix of case, unlike room ids, which must match exactly.
    EXPECT_EQ(game.HotelByName("hotel_2").Id, HotelId::Hotel_2);
    EXPECT_EQ(HotelIdExtends::FromString(HotelId::None, "HOTEL_3"), HotelId::Hotel_3);
    for (const char* name : {"", "None", "Hotel_9"}) {
        EXPECT_EQ(HotelIdExtends::FromString(HotelId::None, name), HotelId::None);
        ExpectError("No hotel is called");
        // Comparing addresses shows that the fallback is the record's own first entry and not a
        // copy, so changes made through it are kept.
        EXPECT_EQ(&game.HotelByName(name), &game.HotelData[0]);
    }
}

}  // namespace
