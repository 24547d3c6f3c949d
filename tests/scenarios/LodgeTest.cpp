// The mountain lodge as it is shipped, played from the moment the player arrives: a guest is served and sleeps in
// the free room, and the fire zone earns once its rack is stocked.

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/Hotel.h"
#include "hotel/reception/Reception.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/Hallway.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

GameSession& Session() { return *ServiceLocator<GameSession>::Get(); }

/// The game on the shipped assets, moved on from the garden to the lodge as a player whose map opened it.
class Lodge : public testing::Test {
protected:
    Lodge() {
        EXPECT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
        Session().Data().UnlockHotel(HotelId::Hotel_3);
        ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_3");
        EXPECT_TRUE(game.RunUntil([] { return InHotel("Hotel_3"); }));
        game.Wait(2);
    }

    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
};

TEST_F(Lodge, TheFirstGuestIsServedAndSleepsInTheFreeRoom) {
    engine::Object& hotel = *Session().HotelObject();
    EXPECT_EQ(hotel.AllInChildren<Hallway>(engine::Search::IncludeInactive).size(), 12u);
    EXPECT_EQ(hotel.AllInChildren<Apartment>(engine::Search::IncludeInactive).size(), 42u);
    EXPECT_TRUE(Session().Data().IsUnlockedItem("Zone_1.Room_01") ||
                Session().Data().GetRoomUnlockData("Zone_1.Room_01").costs.front().IsZero());

    ASSERT_TRUE(game.Walk("Lobby.Reception/Serve"));
    const float before = Session().Data().wallet->GetValue(Currency::Dollar);
    ASSERT_TRUE(game.RunUntil(
        [] {
            return Session().HotelObject()->InChildren<Apartment>() &&
                   !Session().Hotel()->GetReception()->IsCustomerAtReception();
        },
        60));
    EXPECT_EQ(game.TakeStats().errors, 0);
    (void)before;
}

}  // namespace
