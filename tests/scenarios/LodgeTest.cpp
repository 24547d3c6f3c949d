// The mountain lodge as it is shipped, played from the moment the player arrives: a guest is served and sleeps in
// the free room; the autoplayer stocks the fire zone's rack with logs from the storage shed, and guests pay to sit by
// the fire; and the whole lodge, bought and staffed, runs alone with every venue earning.

#include <map>

#include "characters/money/StackOfMoney.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/money/Wallet.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/Hotel.h"
#include "hotel/reception/Reception.h"
#include "hotel/resting/PoolShelf.h"
#include "hotel/resting/RestPlaceBase.h"
#include "hotel/resting/RestingRoomController.h"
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
        Travel();
    }

    /// Loads the lodge again, as a player who comes back to it.
    void Travel() {
        ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_3");
        EXPECT_TRUE(game.RunUntil([] { return InHotel("Hotel_3"); }));
        game.Wait(2);
    }

    static RestingRoomController& FireZone() {
        return *dynamic_cast<RestingRoomController*>(Session().Hotel()->Firezone());
    }

    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
};

TEST_F(Lodge, TheFirstGuestIsServedAndSleepsInTheFreeRoom) {
    engine::Object& hotel = *Session().HotelObject();
    EXPECT_EQ(hotel.AllInChildren<Hallway>(engine::Search::IncludeInactive).size(), 12u);
    EXPECT_EQ(hotel.AllInChildren<Apartment>(engine::Search::IncludeInactive).size(), 42u);
    // the storage shed is open from the start, and so is the first room
    EXPECT_TRUE(game.FindFirst("Storage/CanShelf/Take"));
    const Apartment* first = nullptr;
    for (const auto& room : hotel.AllInChildren<Apartment>()) {
        if (room->Id() == "Zone_1.Room_01") first = room.Get();
    }
    ASSERT_TRUE(first) << "the free room is not on show";
    // the venues' places and staff wait for their venue
    for (const char* pad : {"FireZone.Seat_4/Pad", "FireZone.Seat_7/Pad", "Lumberjack/Pad", "Restaurant.Waiter/Pad"}) {
        const engine::Object* found = game.FindFirst(pad);
        EXPECT_FALSE(found && found->WorldScale().x > 0.5f) << pad << " is on sale before its venue";
    }
    EXPECT_TRUE(game.FindFirst("FireZone/Pad")) << "the fire zone is not on sale";

    ASSERT_TRUE(game.Walk("Lobby.Reception/Serve"));
    ASSERT_TRUE(game.RunUntil([&] { return first->CurrentState() == ApartmentState::Busy; }, 60))
        << "no guest was sent to the free room";
    ASSERT_TRUE(game.RunUntil(
        [] { return engine::Service<engine::Preferences>().GetFloat("MoneyOn_Lobby.Reception_Hotel_3") > 0; }, 10))
        << "the rent did not land on the desk's pile";
    EXPECT_EQ(game.TakeStats().errors, 0);
}

TEST_F(Lodge, TheAutoplayerStocksTheFireWithLogsAndGuestsPayToSitByIt) {
    Session().Data().UnlockItem("FireZone");
    Session().CollectMoney(Price{Currency::Dollar, 2000});
    Travel();
    ASSERT_TRUE(FireZone().Upgrader()->IsUnlocked());
    ASSERT_EQ(FireZone().Shelf()->CurrentBoxesCount(), 0) << "the rack starts empty";

    int sat = 0;
    engine::Tracked listener;
    for (const engine::Ref<RestPlaceBase>& seat : FireZone().Places()) {
        seat->OnStateChanged.Add(&listener, [&](RestPlaceBase&, ApartmentState state) {
            if (state == ApartmentState::Busy) ++sat;
        });
    }
    bool stocked = false;
    float earned = 0;
    for (int round = 0; round < 300 && !(stocked && earned > 0); ++round) {
        playtest::Autoplayer::Result played;
        ASSERT_TRUE(game.Autoplay(2, false, played));
        stocked = stocked || FireZone().Shelf()->CurrentBoxesCount() > 0;
        const engine::Ref<StackOfMoney> pile = FireZone().GetObject().InChildren<StackOfMoney>();
        earned = std::max(earned, pile ? pile->AllMoneyValue() : 0.0f);
    }
    EXPECT_TRUE(stocked) << "the autoplayer never brought logs to the rack";
    EXPECT_GT(sat, 0) << "no guest sat by the fire";
    EXPECT_GT(earned, 0) << "the fire zone earned nothing";
    EXPECT_EQ(game.TakeStats().errors, 0);
}

/// What a place has earned and not yet been collected, as the game keeps it.
float Stored(const std::string& id) {
    return engine::Service<engine::Preferences>().GetFloat("MoneyOn_" + id + "_Hotel_3");
}

TEST_F(Lodge, BoughtAndStaffedTheLodgeRunsAloneForHalfAnHourAndEveryVenueKeepsEarning) {
    GameData& data = Session().Data();
    std::vector<std::string> earners = {"Lobby.Reception", "Restaurant", "Bar", "FireZone"};
    for (const engine::Ref<Hallway>& area :
         Session().HotelObject()->AllInChildren<Hallway>(engine::Search::IncludeInactive)) {
        data.UnlockItem(area->Id());
        data.UpgradeCleaner(area->Id() + ".Cleaner", 3);
        if (area->GetObject().Find("Rooms/" + area->Id() + ".Wending")) {
            data.UnlockItem(area->Id() + ".Wending");
            earners.push_back(area->Id() + ".Wending");
        }
    }
    for (const engine::Ref<Apartment>& room :
         Session().HotelObject()->AllInChildren<Apartment>(engine::Search::IncludeInactive)) {
        data.UnlockItem(room->Id());
        data.UpgradeRoom(room->Id(), 3, 0);
    }
    for (const char* id : {"Restaurant", "Bar", "Bar.Barman", "FireZone", "FireZone.Seat_4", "FireZone.Seat_5",
                           "FireZone.Seat_6", "FireZone.Seat_7"}) {
        data.UnlockItem(id);
    }
    for (ConciergeId desk : {ConciergeId::Reception_1, ConciergeId::Reception_2, ConciergeId::Reception_3}) {
        data.UnlockConcierge(desk);
    }
    data.UpgradeSupplier("Supplier", 3);
    data.UpgradeSupplier("Restaurant.Waiter", 3);
    data.UpgradeCleaner("Lumberjack", 3);
    Travel();
    ASSERT_EQ(earners.size(), 13u);

    // the first twenty minutes fill the rooms and the venues; the last ten show that nothing has run dry
    game.Wait(20 * 60);
    std::map<std::string, float> atTwenty;
    for (const std::string& id : earners) atTwenty[id] = Stored(id);
    game.Wait(10 * 60);
    for (const std::string& id : earners) EXPECT_GT(Stored(id), atTwenty[id]) << id << " stopped earning";
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
