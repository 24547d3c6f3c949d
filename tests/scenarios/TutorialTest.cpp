// The first play as the shipped hotels lead it, by touch from a new save: the first guest, the dirty room, the room
// to buy, the second guest, the storage and its paper, the VIP, and the second hotel's tour, vending, cans, pool and
// towels.

#include "characters/money/StackOfMoney.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "scenarios/TutorialFixture.h"

namespace tutorial {
namespace {

constexpr const char* kFirstRoom = "Zone_1.Room_01";

/// The spots of the room that wait to be cleaned.
std::vector<engine::Ref<CleaningZone>> DirtIn(const std::string& room) {
    std::vector<engine::Ref<CleaningZone>> dirty;
    for (const auto& spot : engine::Scenes::FindAll<CleaningZone>()) {
        if (spot->CurrentState() == FurnitureState::Dirty && spot->GetObject().Path().find(room) != std::string::npos)
            dirty.push_back(spot);
    }
    return dirty;
}

bool Shows(const engine::Object* object) { return object && object->WorldScale().x > 0.99f; }

class TutorialPlay : public TutorialGame {
protected:
    float Dollars() const { return Session().Data().wallet->GetValue(Currency::Dollar); }
    float OnThePile() const {
        const engine::Object* pile = game->FindFirst("Lobby.Reception/Pile");
        return pile ? pile->Get<StackOfMoney>()->AllMoneyValue() : 0;
    }
    /// The first steps of the garden hotel, up to the storage.
    void PlayTheFirstRooms() {
        // The first guest comes alone, and the desk is pointed out once it stands there.
        ASSERT_EQ(CurrentStep(), Step::FirstCustomer);
        EXPECT_FALSE(game->FindFirst("Zone_1.Room_02/Pad")) << "the room to buy waits for its step";
        ASSERT_TRUE(game->RunUntil([&] { return ArrowsShown() == 1; }, 30)) << "the guest reaches the desk";
        EXPECT_TRUE(game->FindFirst("Hud/Finger")) << "the finger hint shows how to walk";
        WalkTo("Lobby.Reception/Serve");
        EXPECT_FALSE(game->FindFirst("Hud/Finger")) << "the first touch put the hint away";

        // Served, the guest is followed to its room with touches held, and its room is shown dirty.
        ASSERT_TRUE(RunUntilStep(Step::ServeCustomer, 10));
        EXPECT_TRUE(TouchesHeld());
        EXPECT_EQ(ArrowsShown(), 0u);
        ASSERT_TRUE(RunUntilStep(Step::DirtyRoom, 30));
        EXPECT_FALSE(TouchesHeld()) << "the camera is back with the player";
        EXPECT_EQ(ArrowsShown(kFirstRoom), 3u) << "an arrow over each dirt spot";

        // Each spot cleaned takes its arrow; the clean room brings out the pad of the room to buy.
        for (int spots = 0; !DirtIn(kFirstRoom).empty() && spots < 6; ++spots) {
            const engine::Ref<CleaningZone> spot = DirtIn(kFirstRoom).front();
            WalkTo(spot->GetObject().Path());
            ASSERT_TRUE(game->RunUntil([&] { return !spot || spot->IsReady(); }, 5));
            if (spots == 0) {
                EXPECT_EQ(ArrowsShown(kFirstRoom), 2u);
                EXPECT_EQ(Sent().back(), "one_arrow_clear");
            }
        }
        ASSERT_TRUE(game->RunUntil([&] { return Shows(game->FindFirst("Zone_1.Room_02/Pad")); }, 5));
        EXPECT_TRUE(TouchesHeld()) << "the camera shows the pad";
        EXPECT_EQ(ArrowsShown(), 1u);
        ASSERT_TRUE(RunUntilStep(Step::ClearRoom, 5));
        EXPECT_EQ(Sent().back(), "arrows_clear");

        // The rent and the tip buy the room; the desk is shown for the next guest.
        WalkTo("Lobby.Reception/Pile");
        ASSERT_TRUE(game->RunUntil([&] { return OnThePile() < 1; }, 10));
        ASSERT_TRUE(game->RunUntil([&] { return Dollars() >= 7; }, 10)) << Dollars();
        WalkTo("Zone_1.Room_02/Pad");
        ASSERT_TRUE(RunUntilStep(Step::CustomerServe2, 20));
        EXPECT_EQ(ArrowsShown(), 1u) << "over the desk";
        WalkTo("Lobby.Reception/Serve");
        ASSERT_TRUE(RunUntilStep(Step::StorageUnlock, 30));
        EXPECT_EQ(ArrowsShown(), 0u);
        EXPECT_FALSE(TouchesHeld());
    }
};

TEST_F(TutorialPlay, LeadsANewPlayerThroughTheFirstHotelByTouch) {
    Start(R"({"isVipEnabled": 0})");
    PlayTheFirstRooms();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
              (std::vector<std::string>{"game_load", "player_move", "reception_approach"}));
    EXPECT_EQ(game->TakeStats().errors, 0);
}

/// The second hotel's part, from its first load at the new-hotel step on.
class TutorialSeaside : public TutorialGame {
protected:
    void SetUp() override {
        StoreStep(Step::NewHotelShow);
        Start();
        // the first hotel has nothing to show at this step
        game->Wait(3);
        EXPECT_EQ(CurrentStep(), Step::NewHotelShow);
        EXPECT_FALSE(TouchesHeld());
        Travel("Hotel_2");
    }
    static bool Unlocked(const std::string& id) { return Session().Data().IsUnlockedItem(id); }
    bool ShelfShows(const std::string& shelf) const {
        const engine::Object* found = game->FindFirst("Storage/" + shelf);
        return found && found->WorldScale().y > 0.99f;
    }
    /// The tour of the hotel: its way in, then its first room, which it opens.
    void WatchTheTour() {
        EXPECT_EQ(CurrentStep(), Step::VendingUnlock);
        EXPECT_TRUE(TouchesHeld());
        EXPECT_EQ(Sent().back(), "new_hotel_unlock");
        ASSERT_TRUE(game->RunUntil([] { return Unlocked("Zone_1.Room_01"); }, 5)) << "the tour opens the first room";
        EXPECT_FALSE(Shows(game->FindFirst("Zone_1.Room_01/Pad"))) << "its next level waits behind its gate";
        ASSERT_TRUE(game->RunUntil([] { return !TouchesHeld(); }, 5));
        EXPECT_FALSE(game->FindFirst("Storage/Cans")) << "the storage is empty until the vending room";
        EXPECT_FALSE(game->FindFirst("Storage/Towels"));
    }
    /// The first vending room opens the storage, whose cans are then pointed out.
    void BuyTheVendingRoom() {
        GiveDollars(500);
        WalkTo("Zone_1.Wending/Pad");
        ASSERT_TRUE(RunUntilStep(Step::CansUse, 20));
        ASSERT_TRUE(game->Until("Storage/Cans/Take", 5));
        EXPECT_EQ(ArrowsShown(), 1u);
        EXPECT_FALSE(game->FindFirst("Storage/Towels"));
    }
    /// The pool's gate opens at the fifth star level.
    void OpenThePoolsGate() {
        Session().Data().currentHotel->UpgradeLevel = 5;
        Session().Events().Emit(UpgradeHotelEvent(5, HotelId::Hotel_2));
        ASSERT_TRUE(game->RunUntil([&] { return Shows(game->FindFirst("Pool/Pad")); }, 20));
        GiveDollars(3000);
    }
    /// A towel from the storage ends the first play.
    void TakeATowel() {
        WalkTo("Storage/Towels/Take");
        ASSERT_TRUE(RunUntilStep(Step::Complete, 10));
        EXPECT_EQ(ArrowsShown(), 0u);
        EXPECT_FALSE(engine::Scenes::Find<Tutorial>()->GetObject().Find("TutorialArrow")) << "no arrow is left";
    }
};

TEST_F(TutorialSeaside, ToursTheNewHotelThenLeadsThroughVendingCansPoolAndTowels) {
    WatchTheTour();
    BuyTheVendingRoom();
    WalkTo("Storage/Cans/Take");
    ASSERT_TRUE(RunUntilStep(Step::PoolUnlock, 10));
    EXPECT_EQ(ArrowsShown(), 0u);
    WalkTo("Zone_1.Wending/Machine/Supply/Reach");

    OpenThePoolsGate();
    EXPECT_FALSE(game->FindFirst("Storage/Towels")) << "the towels wait for the pool";
    WalkTo("Pool/Pad");
    ASSERT_TRUE(RunUntilStep(Step::TowelUse, 20));
    ASSERT_TRUE(game->RunUntil([&] { return ShelfShows("Towels"); }, 8)) << "the pool's tour grows the towels in";
    EXPECT_EQ(ArrowsShown(), 1u);
    TakeATowel();
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(TutorialSeaside, APoolBoughtBeforeItsStepShowsTheTowelsWhenTheStepComes) {
    WatchTheTour();
    BuyTheVendingRoom();
    OpenThePoolsGate();
    WalkTo("Pool/Pad");
    ASSERT_TRUE(game->RunUntil([] { return Unlocked("Pool"); }, 20));
    EXPECT_EQ(CurrentStep(), Step::CansUse) << "the pool waits for its step";
    EXPECT_FALSE(game->FindFirst("Storage/Towels"));

    WalkTo("Storage/Cans/Take");
    ASSERT_TRUE(RunUntilStep(Step::TowelUse, 10));
    EXPECT_TRUE(ShelfShows("Towels"));
    WalkTo("Zone_1.Wending/Machine/Supply/Reach");
    TakeATowel();
}

/// The VIP step: the first VIP is shown as it walks in, with popups held back, and pointed out while it waits.
class TutorialVip : public TutorialGame {
protected:
    void SetUp() override {
        StoreStep(Step::VipClient);
        Start();
        // the garden's VIP comes from the first star level on
        Session().Data().currentHotel->UpgradeLevel = 1;
        Session().Events().Emit(UpgradeHotelEvent(1, HotelId::Hotel_1));
    }
    static engine::Ref<VipCustomerController> Vips() { return engine::Scenes::Find<VipCustomerController>(); }
    bool RunUntilVip(VipClientState state, float seconds) {
        return game->RunUntil([&] { return Vips() && Vips()->CurrentState() == state; }, seconds);
    }
    /// The VIP walks in: after a moment the camera follows it, and no popup may open.
    void WatchTheVipComeIn() {
        ASSERT_TRUE(RunUntilVip(VipClientState::Come, 200));
        game->Wait(0.7f);
        EXPECT_TRUE(TouchesHeld());
        EXPECT_FALSE(PopupsAllowed());
    }
};

TEST_F(TutorialVip, TheFirstVipIsFollowedInThenPointedOutUntilThePlayerComes) {
    WatchTheVipComeIn();
    ASSERT_TRUE(RunUntilVip(VipClientState::Wait, 60));
    EXPECT_TRUE(VipCustomerController::WasVipLaunched());
    EXPECT_EQ(ArrowsShown(), 1u);
    game->Wait(1);
    EXPECT_FALSE(TouchesHeld());
    EXPECT_TRUE(PopupsAllowed());
    EXPECT_EQ(CurrentStep(), Step::VipClient);

    WalkTo(Vips()->Vip()->GetObject().Path() + "/Zone");
    ASSERT_TRUE(RunUntilStep(Step::NewHotelShow, 5));
    EXPECT_EQ(ArrowsShown(), 0u);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

TEST_F(TutorialVip, AVipStepEndedBeforeTheVipWaitsGivesTheCameraTouchesAndPopupsBack) {
    WatchTheVipComeIn();
    Session().Events().Emit(PlayerApproachedVipEvent(Vips()->Vip()));
    EXPECT_EQ(CurrentStep(), Step::NewHotelShow);
    EXPECT_FALSE(TouchesHeld());
    EXPECT_TRUE(PopupsAllowed());
    // nothing the VIP's arrival put off comes back later
    game->Wait(2);
    EXPECT_FALSE(TouchesHeld());
    EXPECT_TRUE(PopupsAllowed());
}

TEST_F(TutorialVip, LeavingTheHotelDuringATourGivesTheTouchesAndPopupsBack) {
    WatchTheVipComeIn();
    Travel("Hotel_2");
    EXPECT_FALSE(TouchesHeld());
    EXPECT_TRUE(PopupsAllowed());
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace
}  // namespace tutorial
