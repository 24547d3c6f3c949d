/*
 * Checks what a hotel earns while the player is away, how that is capped, and how the money is
 * later laid out or collected. The time away runs from the moment the hotel was left to the last
 * auto-save, and an empty leaving time means a stopped clock. Rooms and staffed venues earn per
 * second, and the earnings are added to the money stored at each place. FillHotelIncome writes the
 * sums back to the places and stops the clock; ResetHotelSavedMoney empties the counted places and
 * restarts it.
 */
#include "GameDataFixture.h"
#include "core/storage/BaseObject.h"
#include "core/storage/DateText.h"

namespace {

using std::chrono::seconds;

/// The second hotel, left behind with money at its reception and parking: the cases are those of a player who comes
/// back after a while.
class HotelIncomeTest : public GameDataFixture {
protected:
    static constexpr HotelId kAway = HotelId::Hotel_2;

    void SetUp() override {
        // The data must exist first, because Hotel() looks the hotel up in it.
        Start();
        HotelData& hotel = Hotel(kAway);
        hotel.unlockConcierge = {ConciergeId::Reception_1};
        for (const char* room : {"Zone_1.Room_01", "Zone_1.Room_02", "Zone_1.Room_03"}) hotel.UpgradeRoom(room, 1, 0);
        hotel.unlockItems = {"Parking", "Parking.Parker"};
        Store("Lobby.Reception", 1000);
        Store("Parking", 500);
    }

    static void Store(std::string_view place, float money) { BaseObject::SetStoredMoney(place, "Hotel_2", money); }
    static float Stored(std::string_view place) { return BaseObject::GetStoredMoney(place, "Hotel_2"); }
    /// Left at the start of the clock, last auto-saved that much later.
    void Away(seconds time) {
        Hotel(kAway).TimeHotelWasLeft = DateText::ToJson(kLeft);
        // The end is counted from the leaving time, so a negative time puts the auto-save before
        // the departure.
        PreferenceStore::SetString(GameData::kGameSavedKey, DateText::ToJson(kLeft + time));
    }
    std::vector<std::pair<std::string, float>> Income() const {
        const GameData::Income income = data->CalculatePassiveIncome(kAway);
        return {income.begin(), income.end()};
    }

    static constexpr engine::DateTime kLeft{std::chrono::sys_days{std::chrono::year{2025} / 6 / 2}};
};

using testing::ElementsAre;
using testing::Pair;

TEST_F(HotelIncomeTest, EarnsByTheRoomsAndVenuesWhileAway) {
    Away(seconds(600));
    // Three rooms at 0.05 make 0.15 a second, or 90 in 600 seconds, on top of 1000. The parking
    // adds 0.1 a second, or 60, to its 500.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 1090), Pair("Parking", 560)));
    EXPECT_EQ(data->GetAllHotelIncome(kAway), 1650);
}

TEST_F(HotelIncomeTest, SharesOutTheCapInOrderWithTheRestToTheLast) {
    Away(seconds(20000));
    // The earnings would be 3000 and 2000, but 1500 already stored leaves just 1500 below the cap
    // of 3000. The reception gets three fifths of that, 900, and the parking the remaining 600.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 1900), Pair("Parking", 1100)));
    Hotel(kAway).TimeHotelWasLeft = DateText::ToJson(DateText::kZeroDate);
    EXPECT_EQ(data->GetAllHotelIncome(kAway), 3000);
    Store("Lobby.Reception", 2600);
    // The places hold 3100 together, more than the cap: nothing is added, but nothing is taken
    // away either.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 2600), Pair("Parking", 500)));  // at the cap already
}

TEST_F(HotelIncomeTest, OnlyHiredStaffEarn) {
    Away(seconds(600));
    Hotel(kAway).unlockConcierge.clear();
    Hotel(kAway).unlockItems = {"Parking", "Bar", "Bar.Barman_Station"};
    Store("Bar", 7);
    // The reception has no concierge and the parking no parker, so both keep what they had. The
    // bar has its barman and earns 60 on top of 7.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 1000), Pair("Parking", 500), Pair("Bar", 67)));
}

TEST_F(HotelIncomeTest, RoundsEachEarningHalfToEven) {
    Hotel(kAway).unlockItems.clear();
    for (HotelData& hotel : data->savedGameData->HotelData) hotel.unlockedRooms.clear();
    Hotel(kAway).UpgradeRoom("Zone_1.Room_01", 2, 0);  // 0.25 a second
    Store("Lobby.Reception", 0);
    Away(seconds(10));
    // 2.5 goes down to 2 and, below, 3.5 goes up to 4, so halves go to the even number. A level 2
    // room earns its own 0.25, without the 0.05 of level 1 added.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 2)));
    Away(seconds(14));
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 4)));
    Away(seconds(-100));
    // An auto-save before the departure counts as no time away, not as a loss.
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 0)));
}

TEST_F(HotelIncomeTest, WithTheClockStoppedNothingIsEarnedOrSettled) {
    // Just the auto-save time is set. The leaving time is still empty, so there is no stretch to
    // be paid for.
    PreferenceStore::SetString(GameData::kGameSavedKey, DateText::ToJson(kLeft + seconds(600)));
    EXPECT_THAT(Income(), ElementsAre(Pair("Lobby.Reception", 1000), Pair("Parking", 500)));
    Store("Parking", 0);
    data->FillHotelIncome(kAway);
    EXPECT_EQ(Stored("Parking"), 0);
}

TEST_F(HotelIncomeTest, GoingBackLaysTheWaitingMoneyAtThePlacesAndStopsTheClock) {
    Away(seconds(600));
    data->FillHotelIncome(kAway);
    EXPECT_EQ(Stored("Lobby.Reception"), 1090);
    EXPECT_EQ(Stored("Parking"), 560);
    // With the clock stopped the same stretch cannot be paid a second time.
    EXPECT_TRUE(Hotel(kAway).TimeHotelWasLeft.empty());
}

TEST_F(HotelIncomeTest, CollectingFromTheMapEmptiesOnlyThePlacesItCountedAndRestartsTheClock) {
    Hotel(kAway).unlockItems = {"Parking", "Zone_1.Toilet", "Bar.Barman", "Lobby.Storage"};
    Store("Zone_1.Toilet", 30);
    Store("Bar.Barman", 4);
    Store("Lobby.Storage", 9);
    float total = 0;
    const GameData::Income stored = data->CalculateSavedIncome(kAway, total);
    EXPECT_FALSE(stored.contains("Zone_1.Toilet"));  // no supplier: not a place of the map
    // The 1000 of the reception and the 500 of the parking; the parking counts here even without a
    // parker, since stored money needs no staff.
    EXPECT_EQ(total, 1500);

    data->ResetHotelSavedMoney(kAway);
    for (const char* place : {"Lobby.Reception", "Parking"}) EXPECT_EQ(Stored(place), 0);
    // what the map did not show it did not pay: it still lies there
    EXPECT_EQ(Stored("Zone_1.Toilet"), 30);
    EXPECT_EQ(Stored("Bar.Barman"), 4);
    EXPECT_EQ(Stored("Lobby.Storage"), 9);
    EXPECT_TRUE(DateText::FromJson(Hotel(kAway).TimeHotelWasLeft).has_value());
    // Compares ten characters after the first one of the leaving time. The base class is named
    // because the Stored(place) of this fixture hides the one without arguments.
    EXPECT_THAT(GameDataFixture::Stored(), testing::HasSubstr(Hotel(kAway).TimeHotelWasLeft.substr(1, 10)));  // saved

    // with a supplier the toilet is counted, and so emptied
    Hotel(kAway).unlockedSuppliers.push_back(CleanerUnlockInfo{"Zone_1.Supplier"});
    // The other two places were emptied above, so the 30 are the toilet's alone.
    EXPECT_EQ(data->GetAllHotelIncome(kAway), 30);
    data->ResetHotelSavedMoney(kAway);
    EXPECT_EQ(Stored("Zone_1.Toilet"), 0);
}

TEST_F(HotelIncomeTest, AStartSettlesEveryOpenHotelAndRestartsTheOthersClocks) {
    data->UnlockHotel(kAway);
    Away(seconds(600));
    // Away() writes the clock straight into the record, so the change is marked by hand before
    // saving.
    data->Dirty();
    data->Save();
    Start();
    EXPECT_EQ(Stored("Lobby.Reception"), 1090);
    // The first hotel is the current one, so its clock stays stopped; the other is paid out and
    // starts counting again from this start.
    EXPECT_TRUE(Hotel(HotelId::Hotel_1).TimeHotelWasLeft.empty());
    EXPECT_TRUE(DateText::FromJson(Hotel(kAway).TimeHotelWasLeft).has_value());
}

TEST_F(HotelIncomeTest, AFirstStartSetsNoClock) {
    data->UnlockHotel(kAway);
    Start();
    // Neither a leaving time nor an auto-save time was set here, and opening the hotel does not
    // start its clock.
    EXPECT_TRUE(Hotel(kAway).TimeHotelWasLeft.empty());
    EXPECT_EQ(data->CalculatePassiveIncome(HotelId::Hotel_3).size(), 0u);  // no balance row
}

}  // namespace
