// The garden hotel with its first area from the shipped template, as the hotel's scene is to include it: guests
// sleep in its free room and leave it dirty, and the player who walks onto its spots one by one cleans it.

#include <fstream>

#include "core/boot/HotelsController.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/assets/Asset.h"
#include "hotel/Hotel.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/rooms/Rooms.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

/// The shipped garden hotel with its corridor and two rooms of art replaced by the first area's template.
void WriteHotelWithFirstArea(const TempFolder& folder) {
    std::string scene = *engine::AssetFiles::ReadText("scenes/Hotel_1.yaml");
    const std::string art = "      Zone_1: {use: garden/Corridor";
    const std::size_t from = scene.find(art);
    ASSERT_NE(from, std::string::npos);
    scene = scene.substr(0, from) + "      Zone_1: {use: places/garden/Zone_1}\n";
    folder.Write("scenes/Hotel_1.yaml", scene);
}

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
    TempFolder assets;
    /// The rooms guests left; it outlives the game that fills it.
    std::vector<std::string> left;
    {
        Sandbox reader;
        WriteHotelWithFirstArea(assets);
    }
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path(), .extraAssetFolders = {assets.Path()}}};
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
        const playtest::Outcome there = game.Walk(path.substr(path.find("Zone_1/")));
        ASSERT_TRUE(there) << there.error;
        EXPECT_TRUE(game.RunUntil([&] { return spot->IsReady(); }, 5)) << path;
    }
    // Free again, and perhaps taken by the next guest already.
    EXPECT_TRUE(game.RunUntil([&] { return !room.IsDirty(); }, 2));
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
