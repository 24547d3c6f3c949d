// The seaside hotel as it is shipped, reached from the first: its first area, room and storage are open on arrival, a
// guest is served, the far end of the boardwalk is walked to and back, the vending machine bought and stocked by hand
// earns, and the restaurant opens at its level and is paid for plates carried from its counters.

#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/money/Price.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/storage/BaseObject.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupManager.h"
#include "core/ui/UIController.h"
#include "hotel/cabins/VendingCabin.h"
#include "hotel/restaurant/Restaurant.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/storage/StorageRoom.h"
#include "playtest/Playtest.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "support/Sandbox.h"
#include "ui/tutorial/Tutorial.h"

namespace {

using playtest::Playtest;

bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

GameSession& Session() { return *ServiceLocator<GameSession>::Get(); }

/// The place's upgrader has its first level, bought or given.
bool Open(const std::string& id) {
    for (const auto& upgrader : Session().HotelObject()->AllInChildren<BaseUpgrader>(engine::Search::IncludeInactive)) {
        const auto place = upgrader->GetObject().Get<BaseObject>();
        if (place && place->Id() == id) return upgrader->IsUnlocked();
    }
    return false;
}

/// The pad is on show at its full size, so that the player can stand on it.
bool PadShows(const Playtest& game, const std::string& pad) {
    const engine::Object* found = game.FindFirst(pad);
    return found && found->WorldScale().x > 0.99f;
}

/// What has piled up at the place, collected or not.
float Earned(const std::string& place) { return BaseObject::GetStoredMoney(place, "Hotel_2"); }

class SeasideHotelTest : public testing::Test {
protected:
    SeasideHotelTest() {
        EXPECT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
        // a player arrives here with the first hotel's part of the tutorial behind them
        PreferenceStore::SetInt(Tutorial::kStepKey, static_cast<int>(Tutorial::Step::NewHotelShow));
        ServiceLocator<HotelsController>::Get()->LoadHotel("Hotel_2");
        EXPECT_TRUE(game.RunUntil([] { return InHotel("Hotel_2"); }));
        game.Wait(3);
    }

    /// Stands in the strip behind the desks until the rent of a guest has landed on the desks' pile.
    void Serve() {
        const float before = Earned("Lobby.Reception");
        WalkTo("Lobby.Reception/Serve");
        ASSERT_TRUE(game.RunUntil([&] { return Earned("Lobby.Reception") > before; }, 60));
    }
    /// Serves at the desks, and cleans the rooms the guests leave dirty, until the condition holds.
    bool ServeUntil(const std::function<bool()>& condition, float seconds) {
        const double end = engine::Time::Now() + seconds;
        while (engine::Time::Now() < end) {
            if (condition()) return true;
            std::string place = "Lobby.Reception/Serve";
            for (const engine::Ref<CleaningZone>& spot : engine::Scenes::FindAll<CleaningZone>()) {
                if (spot->CurrentState() == FurnitureState::Dirty && spot->GetObject().IsActive()) {
                    place = spot->GetObject().Path();
                    break;
                }
            }
            if (!game.Walk(place)) return false;
            game.Wait(2);
        }
        return condition();
    }
    /// Walks onto the pad, which is paid in full from the money given.
    void Buy(const std::string& id) {
        Dismiss();
        const playtest::Outcome walked = game.Walk(id + "/Pad");
        ASSERT_TRUE(walked) << id << ": " << walked.error;
        ASSERT_TRUE(game.RunUntil([&] { return Open(id); }, 20)) << id;
        game.Wait(2);
    }
    /// Turns down whatever popups came up meanwhile, such as an offer, once their buttons have come in.
    void Dismiss() {
        for (int tries = 0; tries < 20; ++tries) {
            const auto& open = UIController::Instance()->Popups().ActivePopups();
            if (open.empty()) return;
            const std::string path = open.back()->GetObject().Path();
            for (const std::string answer : {"NoThanks", "Close"}) {
                if (game.FindFirst(path + "/" + answer) && game.Tap(path + "/" + answer)) break;
            }
            game.Wait(1);
        }
    }
    /// Walks there once the popups that came up meanwhile are turned down.
    void WalkTo(const std::string& name) {
        Dismiss();
        const playtest::Outcome walked = game.Walk(name);
        ASSERT_TRUE(walked) << name << ": " << walked.error;
    }
    /// Fetches from the shelf and walks to where the items go.
    void Carry(const std::string& shelf, const std::string& place) {
        WalkTo(shelf);
        game.Wait(3);
        WalkTo(place);
        game.Wait(3);
    }

    TempFolder data;
    Playtest game{playtest::PlaytestOptions{.dataFolder = data.Path()}};
};

TEST_F(SeasideHotelTest, AGuestIsServedAndTheStockedVendingMachineAndTheRestaurantEarn) {
    // the first area is open from the start, and the tutorial's tour of the hotel opens its first room; the storage
    // waits for the first vending room
    EXPECT_TRUE(Open("Zone_1"));
    EXPECT_TRUE(game.RunUntil([] { return Open("Zone_1.Room_01"); }, 10));
    EXPECT_FALSE(Open("Zone_2"));
    const auto storage = Session().HotelObject()->InChildren<StorageRoom>();
    ASSERT_TRUE(storage);
    EXPECT_FALSE(storage->Upgrader()->IsUnlocked());

    Serve();
    // the long way back from the boardwalk's head runs towards the camera all along
    WalkTo("Elevator/Pad");
    WalkTo("Lobby.Reception/Serve");
    Session().CollectMoney(Price{Currency::Dollar, 5000});
    // more rooms and their cleaner keep guests coming
    for (const char* place : {"Zone_1.Room_02", "Zone_1.Room_03", "Zone_1.Cleaner", "Zone_1.Wending"}) Buy(place);
    ASSERT_TRUE(game.Until("Storage/Cans/Take", 10)) << "the tutorial opens the storage";

    // the new machine is empty: a can from the storage stocks it, and a guest buys from it on their stay
    Carry("Storage/Cans/Take", "Zone_1.Wending/Machine/Supply/Reach");
    const auto machine = Session().HotelObject()->InChildren<VendingCabin>();
    ASSERT_TRUE(machine);
    EXPECT_NE(machine->CurrentState(), BaseCabin::State::OutOfResource) << "the machine is still out of cans";
    WalkTo("Lobby.Reception/Serve");
    EXPECT_TRUE(game.RunUntil([] { return Earned("Zone_1.Wending") > 0; }, 240)) << "no guest used the machine";

    // the restaurant waits for the first level; bought, its guests are paid for by the plates brought to them
    EXPECT_FALSE(PadShows(game, "Restaurant/Pad")) << "the restaurant's pad shows before its level";
    Dismiss();
    Session().CollectStars(Session().Data().currentRemoteData->hotelStarsInfo.front().starsCount, {16, 0, 8}, "test",
                           0);
    ASSERT_TRUE(game.RunUntil([&] { return game.FindFirst("StarsPopup/NoThanks"); }, 20));
    game.Wait(3);
    ASSERT_TRUE(game.Tap("StarsPopup/NoThanks"));
    game.Wait(4);
    Buy("Restaurant");
    const Restaurant& restaurant = *Session().HotelObject()->InChildren<Restaurant>();
    const auto ordered = [&]() -> const RestaurantTable* {
        for (const auto& table : restaurant.Tables()) {
            if (table->CurrentState() == RestaurantTable::TableState::ClientWaiting) return table.Get();
        }
        return nullptr;
    };
    ASSERT_TRUE(ServeUntil([&] { return ordered() != nullptr; }, 240)) << "no guest sat down to eat";
    const RestaurantTable& table = *ordered();
    const std::string tablePath = "Restaurant/" + table.Id() + "/Plates/Serve";
    for (const auto& [dish, count] : table.PlatesHolder()->GetItemsLeft()) {
        const std::string counter = dish == TransferableItemType::DishSteak ? "Steaks" : "Salads";
        for (int plate = 0; plate < count; ++plate) Carry("Restaurant/" + counter + "/Take", tablePath);
    }
    EXPECT_TRUE(game.RunUntil([&] { return table.CurrentState() != RestaurantTable::TableState::ClientWaiting; }, 10))
        << "the guest still waits for plates";
    EXPECT_TRUE(game.RunUntil([&] { return Earned(table.Id()) > 0; }, 30)) << table.Id() << " earned nothing";
    EXPECT_EQ(game.TakeStats().errors, 0);
}

}  // namespace
