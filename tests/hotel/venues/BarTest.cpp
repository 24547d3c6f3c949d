#include "characters/guests/Customer.h"
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/session/GameSession.h"
#include "core/storage/BaseObject.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/venues/BarController.h"
#include "sdk/Publisher.h"

namespace {

/// A bar on an open floor with real guests who come in at the door, in the running game; the bar costs 100 once the
/// game has started, and the player stands wherever a test puts them.
class BarTest : public BootFixture {
protected:
    static constexpr const char* kHotel = R"(
children:
  GameSession: {GameSession: {}}
  Hotel:
    Hotel: {id: Hotel_1, customersController: Guests, mainEntrance: Door, bar: Bar, navMesh: ., spawnPlayerPosition: Door}
    NavSurface: {}
    children:
      Floor: {use: garden/lobby/TileFloor, with: {columns: 6, rows: 6}}
      Guests: {CustomersController: {customerReferences: [characters/guests/Bun]}}
      Door: {at: [4, 0, 2]}
      Bar: {use: places/Bar, at: [12, 0, 10]}
)";

    BarTest() : BootFixture({{"scenes/Hotel_1.yaml", kHotel}}) {
        files.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        // The shipped balance prices no bar in the first hotel: the first run records a price, the second plays.
        ExpectError("The balance has no prices for \"Bar\"");
        ExpectError("The balance has no prices for \"Bar.Barman\"");
        Launch();
        Data().GetRoomUnlockData("Bar").costs = {Dollars(100)};
        Data().GetRoomUnlockData("Bar.Barman").costs = {Dollars(50)};
        Data().wallet->SetValue(Currency::Dollar, 500);
        Data().Dirty();
        Data().Save();
        PreferenceStore::Save();
        Relaunch();
        EXPECT_TRUE(RunUntilHotel("Hotel_1"));
    }

    static Cost Dollars(float value) {
        Cost cost;
        cost.Price.emplace_back(Currency::Dollar, value);
        return cost;
    }
    BarController& Bar() const { return *Session().HotelObject()->Find("Bar")->Get<BarController>(); }
    engine::Object& Player() const { return *Session().HotelObject()->Find("Player"); }
    void StandAt(std::string_view path) {
        Player().SetPosition(Session().HotelObject()->Find(path)->Position());
        sandbox.RunFrames(2);
    }
    void StepAway() {
        Player().SetPosition({2, 0, 18});
        sandbox.RunFrames(2);
    }
    static float Stored() { return BaseObject::GetStoredMoney("Bar", "Hotel_1"); }

    TempFolder files;
};

TEST_F(BarTest, BuyingTheBarBringsAGuestForEveryPlaceWhoIsServedACocktailAndLeaves) {
    BarController& bar = Bar();
    EXPECT_FALSE(bar.IsWorking());
    StandAt("Bar/Pad");
    ASSERT_TRUE(sandbox.RunUntil([&] { return bar.QueueLength() == 3; }, 10));
    StepAway();
    ASSERT_TRUE(sandbox.RunUntil([&] { return bar.IsClientWaiting(); }, 20));
    const engine::Ref<Customer> head = bar.Guests().front();

    StandAt("Bar/Serve");
    ASSERT_TRUE(sandbox.RunUntil([&] { return Stored() > 0; }, 6));
    EXPECT_EQ(Stored(), static_cast<float>(Data().currentRemoteData->barServeReward));
    ASSERT_TRUE(head);
    EXPECT_EQ(bar.Guests().front() == head, false);
    ASSERT_TRUE(head->HandRoot());
    EXPECT_FALSE(head->HandRoot()->Children().empty());
    // The guest walks out of the hotel with it and is gone.
    StepAway();
    EXPECT_TRUE(sandbox.RunUntil([&] { return !head; }, 30));
}

TEST_F(BarTest, AHiredBarmanServesWithoutThePlayerAfterMixingTheCocktail) {
    BarController& bar = Bar();
    StandAt("Bar/Pad");
    ASSERT_TRUE(sandbox.RunUntil([&] { return bar.IsWorking(); }, 10));
    StandAt("Bar/Station/Pad");
    ASSERT_TRUE(sandbox.RunUntil([&] { return Data().IsUnlockedItem("Bar.Barman"); }, 10));
    StepAway();
    ASSERT_TRUE(sandbox.RunUntil([&] { return bar.IsClientWaiting(); }, 20));
    // The barman's serve move holds the hand-over back, and the bar takes no one meanwhile.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !bar.IsWorking(); }, 10));
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(Session().HotelObject()->Find("Bar/Counter/Top")->Children().front()->IsActive());
    ASSERT_TRUE(sandbox.RunUntil([&] { return Stored() > 0; }, 2));
    EXPECT_TRUE(bar.IsWorking());
}

}  // namespace
