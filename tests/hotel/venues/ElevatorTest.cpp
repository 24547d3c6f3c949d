/*
 * Checks that buying the elevator unlocks the next hotel, that its doors follow whoever stands
 * before them, and that choosing a hotel travels there. Most tests move a player onto the
 * elevator's zones in a venue fixture, while the travel test boots the running game, since it has
 * to arrive in another hotel. A price changed in the session data must be in place before the
 * venue opens, because that is when a paid level is recognised.
 */
#include "VenueFixture.h"
#include "core/boot/BootFixture.h"
#include "core/session/GameSession.h"
#include "core/storage/PreferenceStore.h"
#include "engine/animation/Animator.h"
#include "hotel/venues/Elevator.h"
#include "sdk/Publisher.h"

namespace {

class ElevatorTest : public VenueFixture {
protected:
    Elevator& Lift() const { return *Find("Elevator").Get<Elevator>(); }
    bool DoorsOpened() const { return Find("Elevator/Cabin").Get<engine::Animator>()->GetBool("DoorsOpened"); }
    // Nothing left to pay stands for a level bought in an earlier run. Call it before Open; the
    // session data exists by then, the elevator does not need to.
    void PayDown() { session.data->GetRoomUnlockData("Elevator").costs.front().Price.front().value = 0; }
};

TEST_F(ElevatorTest, BuyingItOpensTheNextHotelAndSavesAtOnce) {
    Open();
    ASSERT_FALSE(session.data->IsHotelUnlocked(HotelId::Hotel_2));
    EXPECT_EQ(Lift().HotelToUnlock(), HotelId::Hotel_2);
    StandAt("Elevator/Pad");
    ASSERT_TRUE(sandbox.RunUntil([&] { return session.data->IsHotelUnlocked(HotelId::Hotel_2); }, 10));
    // The saved text is read as soon as the unlock is seen, with no further frames, so a save put
    // off until later would fail here.
    EXPECT_NE(PreferenceStore::GetString("savedGame").find("\"unlockedHotels\":[1,2]"), std::string::npos)
        << PreferenceStore::GetString("savedGame");
    EXPECT_TRUE(Find("Elevator/Shine").IsActive());
}

// A level paid for in an earlier run comes back as a free level, which reports no purchase.
TEST_F(ElevatorTest, AnElevatorBoughtEarlierOpensItsHotelIfItIsStillShut) {
    PayDown();
    Open();
    EXPECT_TRUE(session.data->IsHotelUnlocked(HotelId::Hotel_2));
    EXPECT_TRUE(Lift().IsNewHotelUnlocked());
}

TEST_F(ElevatorTest, TheDoorsOpenForWhoeverWaitsBeforeThemAndCloseWhenTheyGo) {
    Open();
    StandAt("Elevator/Doors");
    EXPECT_FALSE(DoorsOpened());
    ASSERT_TRUE(sandbox.RunUntil([&] { return DoorsOpened(); }, 1));
    // Two more seconds on the spot show that the doors stay open while someone waits, rather than
    // closing on a timer.
    sandbox.Run(2);
    EXPECT_TRUE(DoorsOpened());
    StepAway();
    EXPECT_FALSE(DoorsOpened());
}

TEST_F(ElevatorTest, ZonesDoNothingBeforeTheElevatorIsBuilt) {
    // Spawned directly, without Open, so the elevator's parts exist but nothing has built its
    // level.
    engine::Object& lift = sandbox.Spawn("use: places/garden/Elevator\nat: [40, 0, 0]");
    engine::Object& player = sandbox.Spawn("SphereCollider: {}\nInteractionWithZone: {}\nTestZonePlayer: {}");
    player.SetPosition(lift.Find("Doors")->Position());
    sandbox.Run(2);
    EXPECT_FALSE(lift.Find("Cabin")->Get<engine::Animator>()->GetBool("DoorsOpened"));
}

}  // namespace

namespace {

/// The shipped elevator in a first hotel that holds nothing else, in the running game.
class ElevatorTravelTest : public BootFixture {
protected:
    static constexpr const char* kHotel = R"(
children:
  GameSession: {GameSession: {}}
  Hotel:
    Hotel: {id: Hotel_1, elevator: Elevator}
    children:
      Elevator: {use: places/garden/Elevator, at: [0, 0, 10]}
)";

    ElevatorTravelTest() : BootFixture({{"scenes/Hotel_1.yaml", kHotel}}) {
        files.Write("publisher.json", "{}");
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        Launch();
    }

    TempFolder files;
};

TEST_F(ElevatorTravelTest, ChoosingAHotelTravelsThere) {
    Elevator& lift = *Session().HotelObject()->Find("Elevator")->Get<Elevator>();
    lift.OnHotelChosen(HotelId::Hotel_2);
    EXPECT_TRUE(RunUntilHotel("Hotel_2"));
}

}  // namespace
