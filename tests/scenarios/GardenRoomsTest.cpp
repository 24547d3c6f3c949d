// The garden hotel's first area as it is shipped: guests sleep in its free room and leave it dirty, and the player
// who walks onto its spots one by one cleans it.

#include "core/boot/HotelsController.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/RoomEvents.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

Apartment* RoomOf(const std::string& id) {
    const auto session = ServiceLocator<GameSession>::Get();
    engine::Object* hotel = session ? session->HotelObject() : nullptr;
    if (!hotel) return nullptr;
    for (const auto& room : hotel->AllInChildren<Apartment>()) {
        if (room->Id() == id) return room.Get();
    }
    return nullptr;
}

TEST(GardenRooms, AGuestLeavesTheFreeRoomDirtyAndThePlayerCleansItSpotBySpot) {
    TempFolder data;
    /// The rooms guests left; it outlives the game that fills it.
    std::vector<std::string> left;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
    ASSERT_TRUE(game.RunUntil([] {
        const auto controller = ServiceLocator<HotelsController>::Get();
        return controller && !controller->IsLoading() && controller->ActiveSession();
    }));
    ASSERT_TRUE(RoomOf("Zone_1.Room_01"));
    game.Wait(2);  // the loader fades out
    Apartment& room = *RoomOf("Zone_1.Room_01");
    EXPECT_FALSE(RoomOf("Zone_1.Room_02")->IsUnlocked());

    GameSession& session = *ServiceLocator<GameSession>::Get();
    session.EventBus().Listener.Add(&session, [&](const IEvent& record) {
        if (const auto* leaving = record.As<CustomerLeaveRoomEvent>(); leaving && leaving->apart) {
            left.push_back(leaving->apart->Id());
        }
    });
    const playtest::Outcome walked = game.Walk("Lobby.Reception/Serve");
    ASSERT_TRUE(walked) << walked.error;
    ASSERT_TRUE(game.RunUntil([&] { return room.IsDirty(); }, 90));
    EXPECT_TRUE(game.RunUntil([&] { return !left.empty(); }, 5));
    EXPECT_EQ(left, std::vector<std::string>{"Zone_1.Room_01"});
    const auto spots = room.GetCleaningZones();
    EXPECT_EQ(spots.size(), 3u);
    for (const engine::Ref<CleaningZone>& spot : spots) {
        const std::string path = spot->GetObject().Path();
        const playtest::Outcome there = game.Walk(path.substr(path.find("Zone_1.Room_01/")));
        ASSERT_TRUE(there) << there.error;
        EXPECT_TRUE(game.RunUntil([&] { return spot->IsReady(); }, 5)) << path;
    }
    // Free again, and perhaps taken by the next guest already.
    EXPECT_TRUE(game.RunUntil([&] { return !room.IsDirty(); }, 2));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
