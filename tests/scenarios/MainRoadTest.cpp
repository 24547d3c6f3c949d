#include <optional>
#include <string>

#include "characters/money/StackOfMoney.h"
#include "core/boot/HotelsController.h"
#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/rooms/CleaningZone.h"
#include "playtest/Playtest.h"
#include "support/Sandbox.h"

namespace {

using playtest::Playtest;

constexpr const char* kFirstRoom = "LastState_Zone_1.Room_01_Hotel_1";
constexpr const char* kSecondRoom = "LastState_Zone_1.Room_02_Hotel_1";
constexpr const char* kPile = "MoneyOn_Lobby.Reception_Hotel_1";
/// The stored states of a guest room.
constexpr int kFree = 0;
constexpr int kDirty = 1;

bool InHotel(const std::string& hotel) {
    const auto controller = ServiceLocator<HotelsController>::Get();
    const GameSession* session = controller ? controller->ActiveSession() : nullptr;
    return session && !controller->IsLoading() && session->GetObject().SceneName() == hotel;
}

/// The first hotel, played on the shipped assets from a new save, by touch.
class MainRoadTest : public testing::Test {
protected:
    MainRoadTest() : game(playtest::PlaytestOptions{.dataFolder = data.Path()}) { Arrive(); }

    /// Until the hotel stands and the loading picture has gone, so that the first touch reaches the floor.
    void Arrive() {
        ASSERT_TRUE(game.RunUntil([] { return InHotel("Hotel_1"); }));
        game.Wait(3);
    }
    float Number(const std::string& key) {
        const auto value = game.Pref(key);
        if (!value) return 0;
        if (const auto* whole = std::get_if<std::int64_t>(&*value)) return static_cast<float>(*whole);
        if (const auto* real = std::get_if<double>(&*value)) return static_cast<float>(*real);
        return 0;
    }
    float Dollars() { return ServiceLocator<GameSession>::Get()->Data().wallet->GetValue(Currency::Dollar); }
    /// Stands behind the counter until a guest sleeps in a room.
    void ServeAGuest() {
        ASSERT_TRUE(game.Walk("Lobby.Reception/Serve"));
        ASSERT_TRUE(game.RunUntil([&] { return !game.Find("Zone_1/LightOff").empty(); })) << "a guest sleeps";
    }
    /// The room's dirt spots that wait to be cleaned.
    static std::vector<engine::Ref<CleaningZone>> DirtIn(const std::string& room) {
        std::vector<engine::Ref<CleaningZone>> dirty;
        for (const auto& spot : engine::Scenes::FindAll<CleaningZone>()) {
            if (spot->CurrentState() == FurnitureState::Dirty &&
                spot->GetObject().Path().find(room) != std::string::npos)
                dirty.push_back(spot);
        }
        return dirty;
    }
    /// Stands in each dirt spot of the room until the room is clean.
    void Clean(const std::string& room, const std::string& key) {
        ASSERT_TRUE(game.RunUntil([&] { return Number(key) == kDirty; })) << room << " turns dirty";
        for (int spots = 0; !DirtIn(room).empty() && spots < 8; ++spots) {
            const engine::Ref<CleaningZone> spot = DirtIn(room).front();
            ASSERT_TRUE(game.Walk(spot->GetObject().Path()));
            ASSERT_TRUE(game.RunUntil([&] { return !spot || spot->CurrentState() != FurnitureState::Dirty; }, 5));
        }
        ASSERT_TRUE(game.RunUntil([&] { return Number(key) == kFree; }, 2)) << room << " is clean";
    }
    float OnThePile() const {
        const engine::Object* pile = game.FindFirst("Lobby.Reception/Pile");
        return pile ? pile->Get<StackOfMoney>()->AllMoneyValue() : 0;
    }

    TempFolder data;
    Playtest game;
};

}  // namespace

TEST_F(MainRoadTest, ServeCollectCleanBuyTheSecondRoomAndFindItAllAfterARestart) {
    ServeAGuest();
    Clean("Zone_1.Room_01", kFirstRoom);

    // the rent waits on the pile by the desk; standing on it brings it in
    ASSERT_GT(OnThePile(), 0);
    ASSERT_TRUE(game.Walk("Lobby.Reception/Pile"));
    ASSERT_TRUE(game.RunUntil([&] { return OnThePile() < 1; }, 10));
    ASSERT_TRUE(game.RunUntil([&] { return Dollars() > 0; }, 5));

    // a second guest pays for the room in full
    ServeAGuest();
    ASSERT_TRUE(game.RunUntil([&] { return OnThePile() > 0; }));
    ASSERT_TRUE(game.Walk("Lobby.Reception/Pile"));
    ASSERT_TRUE(game.RunUntil([&] { return OnThePile() < 1; }, 10));
    const float before = Dollars();
    ASSERT_TRUE(game.Walk("Zone_1.Room_02/Pad"));
    ASSERT_TRUE(game.RunUntil([&] { return Number("TotalUnlockRooms_") == 1; }, 20)) << "with " << before << " dollars";
    EXPECT_LT(Dollars(), before);

    // the first room is left dirty and some rent on the pile, and the game closes
    Clean("Zone_1.Room_01", kFirstRoom);
    ServeAGuest();
    ASSERT_TRUE(game.RunUntil([&] { return Number(kFirstRoom) == kDirty || Number(kSecondRoom) == kDirty; }));
    game.Wait(4);  // past an auto-save
    const float wallet = Dollars();
    const float pile = OnThePile();
    const float first = Number(kFirstRoom);
    const float second = Number(kSecondRoom);
    ASSERT_GT(pile, 0);

    game.Restart();
    Arrive();
    EXPECT_EQ(Dollars(), wallet);
    EXPECT_EQ(Number(kPile), pile);
    EXPECT_EQ(OnThePile(), pile);
    EXPECT_EQ(Number(kFirstRoom), first);
    EXPECT_EQ(Number(kSecondRoom), second);
    EXPECT_EQ(Number("TotalUnlockRooms_"), 1);
    // the bought room is rented again, and its pad now sells its next level
    EXPECT_FALSE(game.Find("Zone_1.Room_02/Bed").empty());
    EXPECT_TRUE(game.Find("Zone_1.Room_02/Locked").empty());
    EXPECT_FALSE(game.Find("Zone_1/Ring").empty()) << "the dirty room shows its dirt spots";
}
