#include "core/storage/BaseObject.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "offers/RewardedButton.h"
#include "ui/LevelUpFixture.h"
#include "ui/map/MapButton.h"
#include "ui/map/MapPopup.h"

namespace {

constexpr float kVideo = 3.5f;
constexpr std::string_view kMapButton = "Buttons/Map";
constexpr std::string_view kCollect = "Body/Unlocked/Bounce/Collect";

/// The player in the first hotel, back from the second, which has a receptionist and a rented room and was left
/// long enough ago to have earned up to its cap; the shipped HUD and map.
class MapTest : public LevelUpFixture {
protected:
    static constexpr HotelId kAway = HotelId::Hotel_2;

    explicit MapTest(const Sandbox::Files& files = {}) : LevelUpFixture(files) {}

    void SetUp() override {
        Launch();
        Data().UnlockHotel(kAway);
        Switch("Hotel_2");
        Switch("Hotel_1");
        WaitForHud();
        Listen();
        LeaveEarning(kAway);
        BaseObject::SetStoredMoney("Lobby.Reception", "Hotel_2", 100);
        HotelsController::SetGameSavedTime(engine::Time::UtcNow());
    }
    /// A receptionist and a rented room, left far more than the cap's worth ago, so that a few seconds more or less
    /// change nothing.
    void LeaveEarning(HotelId hotel) {
        HotelData& away = *Data().savedGameData->FindHotel(hotel);
        away.unlockConcierge = {ConciergeId::Reception_1};
        away.UpgradeRoom("Zone_1.Room_01", 1, 0);
        away.TimeHotelWasLeft = DateText::ToJson(engine::Time::UtcNow() - std::chrono::hours(24));
    }
    void Collect(HotelId hotel) {
        Tap(*Card(hotel).Find(kCollect));
        sandbox.Run(kVideo);
    }

    MapButton& Button() const { return *HudObject().Find(kMapButton)->Get<MapButton>(); }
    MapPopup* Map() const {
        for (const auto& popup : Popups().ActivePopups())
            if (popup && popup->GetPopupType() == PopupType::MapPopup) return dynamic_cast<MapPopup*>(popup.Get());
        return nullptr;
    }
    engine::Object& Card(HotelId hotel) const {
        for (const auto& card : Map()->Slots())
            if (card->GetHotelId() == hotel) return card->GetObject();
        throw std::logic_error("no card for the hotel");
    }
    void OpenMap() {
        sandbox.Run(1);  // the loader's curtain lifts
        Tap(*HudObject().Find(kMapButton));
        ASSERT_TRUE(Map());
        sandbox.Run(0.5f);  // faded in
    }
    bool Shows(HotelId hotel, std::string_view root) const { return Card(hotel).Find(root)->IsActive(); }
    static float Stored(std::string_view place) { return BaseObject::GetStoredMoney(place, "Hotel_2"); }
};

TEST_F(MapTest, AHotelLeftBehindEarnsUpToItsCapAndItsCardCollectsItForAVideo) {
    EXPECT_EQ(Data().GetAllHotelIncome(kAway), 3000);
    sandbox.Run(3.5f);  // the button's next check
    EXPECT_TRUE(Button().IsNotificationShown());
    EXPECT_EQ(Button().LastNotifier(), kAway);
    EXPECT_TRUE(HudObject().Find("Buttons/Map/Dot")->IsActive());

    OpenMap();
    ASSERT_EQ(Map()->Slots().size(), 3u);
    EXPECT_TRUE(Shows(HotelId::Hotel_1, "Body/Active"));
    EXPECT_FALSE(Card(HotelId::Hotel_1).Find(kCollect)->IsActive());
    EXPECT_TRUE(Shows(kAway, "Body/Unlocked"));
    EXPECT_TRUE(Shows(HotelId::Hotel_3, "Body/Locked"));
    EXPECT_EQ(Card(kAway).Find("Body/Name")->Get<engine::Label>()->Text(), "Seaside Hotel");
    EXPECT_TRUE(Map()->Slots()[1]->IsBouncing());  // at the notification limit

    EXPECT_EQ(Card(kAway).Find("Body/Level")->Get<engine::Label>()->Text(), "Level 1");
    const float before = Dollars();
    Collect(kAway);
    EXPECT_FLOAT_EQ(Dollars(), before + 3000);
    EXPECT_THAT(paid, testing::Contains(testing::Pair("hotel_income_collect", 3000.0f)));
    // the hotel's places are empty and its clock starts again: nothing is paid twice
    EXPECT_EQ(Stored("Lobby.Reception"), 0);
    EXPECT_EQ(Data().GetAllHotelIncome(kAway), 0);
    EXPECT_FALSE(Button().IsNotificationShown());
    EXPECT_FALSE(Map()->Slots()[1]->IsBouncing());
    EXPECT_FALSE(Controller().IsLoading());  // collecting is not choosing
}

TEST_F(MapTest, ALockedCardTakesNobodyThereAndTheCurrentHotelsCardPaysNothing) {
    OpenMap();
    Tap(*Card(HotelId::Hotel_3).Find("Body/Picture"));
    sandbox.Run(1);
    EXPECT_FALSE(Controller().IsLoading());
    EXPECT_FALSE(Data().IsHotelUnlocked(HotelId::Hotel_3));
    ASSERT_TRUE(Map());

    // the current hotel's money lies on its floor: even a press that reached the button would pay nothing
    BaseObject::SetStoredMoney("Lobby.Reception", "Hotel_1", 500);
    const float before = Dollars();
    auto& collect = *Card(HotelId::Hotel_1).Find(kCollect)->Get<RewardedButton>();
    collect.onClick(collect);
    EXPECT_FLOAT_EQ(Dollars(), before);
    EXPECT_EQ(BaseObject::GetStoredMoney("Lobby.Reception", "Hotel_1"), 500);
}

TEST_F(MapTest, ChoosingAnOpenHotelClosesTheMapAndGoesThereWithWhatItEarned) {
    OpenMap();
    Tap(*Card(kAway).Find("Body/Picture"));  // clear of the collect button
    // the map, its cards and the HUD go with the first hotel; the load goes on
    ASSERT_TRUE(RunUntilHotel("Hotel_2"));
    EXPECT_EQ(Data().currentHotel->Id, kAway);
    EXPECT_EQ(Stored("Lobby.Reception"), 3000);  // laid at the reception for the player to pick up
    EXPECT_TRUE(Data().currentHotel->TimeHotelWasLeft.empty());
    EXPECT_EQ(Calls("OpenAd", "extra_win"), 1);
}

TEST_F(MapTest, WithTwoHotelsAtTheLimitTheFirstIsNotifiedAndItsCollectMovesTheNotificationToTheOther) {
    Data().UnlockHotel(HotelId::Hotel_3);
    LeaveEarning(HotelId::Hotel_3);
    sandbox.Run(3.5f);
    EXPECT_EQ(Button().LastNotifier(), kAway);
    OpenMap();
    Collect(kAway);
    EXPECT_TRUE(Button().IsNotificationShown());
    EXPECT_EQ(Button().LastNotifier(), HotelId::Hotel_3);
    EXPECT_TRUE(Map()->Slots()[2]->IsBouncing());
}

TEST_F(MapTest, EveryCardShowsWholeInsideThePanelWithItsTextsReadable) {
    OpenMap();
    engine::Object& popup = Map()->GetObject();
    const engine::Box panel = popup.Find("Panel")->Get<engine::UiRect>()->CanvasBox();
    for (const auto& card : Map()->Slots()) {
        const engine::Box box = card->GetObject().Get<engine::UiRect>()->CanvasBox();
        EXPECT_TRUE(panel.Intersect(box) == box) << card->GetObject().Path();
    }
    for (const auto& label : popup.AllInChildren<engine::Label>()) {
        if (!label->GetObject().IsActive()) continue;
        EXPECT_TRUE(label->Lines().fits) << label->GetObject().Path() << ": " << label->Text();
        EXPECT_GE(label->Lines().size, 15) << label->GetObject().Path();
    }
}

TEST_F(MapTest, ThePlayerWhoNeverLeftTheFirstHotelHasNoMapButton) {
    PreferenceStore::SetInt(HotelsController::kNewHotelVisitedKey, 0);
    Switch("Hotel_1");
    WaitForHud();
    EXPECT_FALSE(HudObject().Find(kMapButton)->IsActiveSelf());
}

class OppoMapTest : public MapTest {
protected:
    OppoMapTest()
        : MapTest({{"publisher.json", R"({"appKey": "qbnvrwo", "channel": "oppo", "supportsExit": true,
            "values": {"PackageMode": "0", "Privacy": "1", "UserAgree": "1", "GameSplash": ""},
            "video": {"result": "success", "seconds": 3}})"}}) {}
};

TEST_F(OppoMapTest, TheCarriersInterstitialComesHalfASecondAfterTheMapOpensAndNoneOnAChoice) {
    sandbox.Run(1);
    Tap(*HudObject().Find(kMapButton));
    ASSERT_TRUE(Map());
    sandbox.Run(0.3f);
    EXPECT_EQ(Calls("OpenAd", "extra_win"), 0);
    sandbox.Run(0.4f);
    EXPECT_EQ(Calls("OpenAd", "extra_win"), 1);
    Tap(*Card(kAway).Find("Body/Picture"));
    ASSERT_TRUE(RunUntilHotel("Hotel_2"));
    EXPECT_EQ(Calls("OpenAd", "extra_win"), 1);
}

}  // namespace
