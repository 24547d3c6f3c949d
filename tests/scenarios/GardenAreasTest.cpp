// The garden hotel's second area as it is shipped: its pad waits behind a lock sign until the hotel reaches its
// level, and once bought its rooms can be walked to, bought and found again after a restart, and the autoplayer buys
// on there.

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/rooms/Hallway.h"
#include "playtest/Playtest.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

bool InHotel() {
    const auto controller = ServiceLocator<HotelsController>::Get();
    return controller && !controller->IsLoading() && controller->ActiveSession();
}

const Hallway* Area(const std::string& id) {
    const auto session = ServiceLocator<GameSession>::Get();
    engine::Object* hotel = session ? session->HotelObject() : nullptr;
    if (!hotel) return nullptr;
    for (const auto& area : hotel->AllInChildren<Hallway>(engine::Search::IncludeInactive)) {
        if (area->Id() == id) return area.Get();
    }
    return nullptr;
}

bool IsOpen(const std::string& id) {
    const Hallway* area = Area(id);
    return area && area->IsUnlocked();
}

/// The pad is on show at its full size, so that the player can stand on it.
bool PadShows(const Playtest& game, const std::string& pad) {
    const engine::Object* found = game.FindFirst(pad);
    return found && found->WorldScale().x > 0.99f;
}

TEST(GardenAreas, TheSecondAreaOpensAtHotelLevelTwoAndItsRoomsAreWalkedToAndBought) {
    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    ASSERT_TRUE(game.RunUntil(InHotel));
    game.Wait(3);
    GameSession& session = *ServiceLocator<GameSession>::Get();
    session.CollectMoney(Price{Currency::Dollar, 2000});

    // before the level, the pad is shrunk away behind its lock sign, which says what is missing
    EXPECT_FALSE(IsOpen("Zone_2"));
    EXPECT_FALSE(PadShows(game, "Zone_2/Pad"));
    ASSERT_TRUE(game.Walk("Zone_2/LockSign"));
    EXPECT_TRUE(game.RunUntil([&] { return game.FindFirst("ClosedZonePopup"); }, 3));
    EXPECT_FALSE(IsOpen("Zone_2"));
    ASSERT_TRUE(game.Walk("Places/Spawn"));
    EXPECT_TRUE(game.RunUntil([&] { return !game.FindFirst("ClosedZonePopup"); }, 3));

    // the hotel's next level opens the gate; the level-up popup is answered with no thanks
    const int starsToLevel = session.Data().currentRemoteData->hotelStarsInfo.front().starsCount;
    session.CollectStars(starsToLevel, {14.5f, 0, 22}, "test", 0);
    ASSERT_TRUE(game.RunUntil([&] { return game.FindFirst("StarsPopup/NoThanks"); }, 20));
    game.Wait(3);  // the no-thanks fades in
    ASSERT_TRUE(game.Tap("StarsPopup/NoThanks"));
    ASSERT_TRUE(game.RunUntil([&] { return PadShows(game, "Zone_2/Pad"); }, 20));
    EXPECT_TRUE(game.RunUntil([&] { return game.Find("Zone_2/LockSign").empty(); }, 2));
    EXPECT_FALSE(PadShows(game, "Zone_3/Pad")) << "the third area waits for the next level";

    game.Wait(3);  // the camera shows the pad, and touches wait meanwhile
    const playtest::Outcome paid = game.Walk("Zone_2/Pad");
    ASSERT_TRUE(paid) << paid.error;
    ASSERT_TRUE(game.RunUntil([] { return IsOpen("Zone_2"); }, 20));
    // the area's building site gives way to its rooms, and the way there is open
    EXPECT_TRUE(game.Find("Zone_2/Locked/Site_1").empty());
    EXPECT_FALSE(game.Find("Zone_3/Locked/Site_1").empty());
    const playtest::Outcome walked = game.Walk("Zone_2.Room_03/Pad");
    ASSERT_TRUE(walked) << walked.error;
    ASSERT_TRUE(
        game.RunUntil([] { return ServiceLocator<GameSession>::Get()->Data().IsUnlockedItem("Zone_2.Room_03"); }, 20));

    game.Wait(4);  // past an auto-save
    game.Restart();
    ASSERT_TRUE(game.RunUntil(InHotel));
    game.Wait(2);
    EXPECT_TRUE(IsOpen("Zone_2"));
    EXPECT_FALSE(IsOpen("Zone_3"));
    EXPECT_TRUE(game.Find("Zone_2.Room_03/Locked").empty());
    EXPECT_FALSE(game.Find("Zone_2.Room_03/Bed").empty());

    // the autoplayer buys its way on through the open areas
    playtest::Autoplayer::Result played;
    ASSERT_TRUE(game.Autoplay(300, false, played));
    EXPECT_GE(played.purchases, 5);
    const GameData& saved = ServiceLocator<GameSession>::Get()->Data();
    EXPECT_TRUE(saved.IsUnlockedItem("Zone_2.Room_01") || saved.IsUnlockedItem("Zone_2.Room_02"));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
