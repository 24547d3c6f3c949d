/*
 * Plays the shops for a hotel's looks: the player is put on a stand, its popup opens, and cards
 * are previewed, bought, unlocked by video or put in use. Results are read in three places that
 * have to agree: the state of the card, the hotel's saved record with the wallet, and the texture
 * that a material shows. The constructor prepares the scene, the publisher settings and the money
 * before any test runs.
 */
#include "core/boot/BootFixture.h"
#include "core/data/GameData.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/ui/UIController.h"
#include "engine/render/SharedTextures.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "progression/customize/ShopItem.h"
#include "sdk/Publisher.h"
#include "support/Taps.h"
#include "ui/customize/CustomizePopup.h"
#include "ui/customize/CustomizeTabContent.h"

namespace {

/// The garden hotel's looks and its two stands in a hotel that holds nothing else, played by standing on the stands
/// and tapping the cards.
class CustomizePopupTest : public BootFixture {
protected:
    // Takes the place of the first hotel's scene file. The stand with popupType 3 opens the hotel
    // popup and the one with 4 the room popup. They stand 10 units apart, so that the player on
    // one is not on the other.
    static constexpr const char* kHotel = R"(
children:
  GameSession: {GameSession: {}}
  Hotel:
    Hotel: {id: Hotel_1, customizator: Design}
    children:
      Design: {use: places/garden/Customization}
      Decor: {use: places/garden/CustomizeStand, at: [0, 0, 12], with: {popupType: 3, icon: customize/Picture}}
      RoomLooks: {use: places/garden/CustomizeStand, at: [10, 0, 12], with: {popupType: 4, icon: customize/Wallpaper}}
)";

    CustomizePopupTest() : BootFixture({{"scenes/Hotel_1.yaml", kHotel}}) {
        files.Write("publisher.json", "{}");
        // The settings file is written and named before Launch, so that the game starts with it.
        sdk::Publisher::UseSettingsFile(files.Path() / "publisher.json");
        Launch();
        // A round sum, so that a price can be read off as the difference.
        Data().wallet->SetValue(Currency::Dollar, 1000);
        // Both kinds of event go into one list, which keeps their order as well as their number.
        Session().Events().Listener.Add(&Session(), [this](const IEvent& record) {
            if (record.As<BuyCustomizeEvent>()) events.push_back("buy");
            if (record.As<CustomizeEvent>()) events.push_back("use");
        });
    }

    engine::Object& Player() const { return *Session().HotelObject()->Find("Player"); }
    // The player is placed on the stand, not walked there, and two frames let the stand take
    // notice.
    void StandOn(std::string_view stand) {
        Player().SetPosition(Session().HotelObject()->Find(stand)->Position());
        sandbox.RunFrames(2);
    }
    void StepOff() {
        Player().SetPosition({-20, 0, -20});
        sandbox.RunFrames(2);
    }
    template <class T>
    static T* Shown() {
        // Looks at the front popup only. None at all, or one of another type, gives null, so the
        // same helper can wait for a popup to open and for it to go.
        const auto& active = UIController::Instance()->Popups().ActivePopups();
        return active.empty() ? nullptr : dynamic_cast<T*>(active.front().Get());
    }
    template <class T>
    T& Open(std::string_view stand) {
        StandOn(stand);
        EXPECT_TRUE(sandbox.RunUntil([] { return Shown<T>() != nullptr; }, 5));
        // The extra second lets the popup finish opening, so that taps land on cards that have
        // come to rest.
        sandbox.Run(1);
        return *Shown<T>();
    }
    // A page hangs under the content by the name of its kind, and the tab that selects it has the
    // same name under Bar.
    static CustomizeTabContent& Page(PopupBase& popup, std::string_view kind) {
        return *popup.GetObject().Find(fmt::format("Panel/Content/{}", kind))->Get<CustomizeTabContent>();
    }
    static ShopItem& Card(CustomizeTabContent& page, int index) { return *page.Items().at(index); }
    void TapPart(ShopItem& card, std::string_view part) {
        Tap(sandbox, *card.GetObject().Find(part));
        sandbox.RunFrames(2);
    }
    // Returns the address of the texture that the material shows at the moment; without a preview
    // or a custom look that is the material's own name.
    static std::string Shown(const std::string& material) {
        return engine::Service<engine::SharedTextures>().Shown(material);
    }
    static std::string UseText(ShopItem& card) {
        return card.GetObject().Find("Use/Label")->Get<engine::Label>()->Text();
    }
    HotelData& Record() const { return *Data().currentHotel; }

    TempFolder files;
    std::vector<std::string> events;
};

TEST_F(CustomizePopupTest, TheDecorStandListsItsCardsWithTheFreeFirstOneInUse) {
    auto& popup = Open<CustomizeHotelPopup>("Decor");
    CustomizeTabContent& pictures = Page(popup, "Picture");
    ASSERT_EQ(pictures.Items().size(), 3u);
    EXPECT_EQ(Card(pictures, 0).GetState(), ShopItem::ItemState::Use);
    EXPECT_EQ(UseText(Card(pictures, 0)), "Using");
    // The second card has not been bought, so it offers Buy and hides Use; the free first one is
    // in use without any purchase.
    EXPECT_EQ(Card(pictures, 1).GetState(), ShopItem::ItemState::Lock);
    EXPECT_FALSE(Card(pictures, 1).GetObject().Find("Use")->IsActive());
    EXPECT_TRUE(Card(pictures, 1).GetObject().Find("Buy")->IsActive());

    StepOff();
    EXPECT_TRUE(sandbox.RunUntil([] { return Shown<CustomizeHotelPopup>() == nullptr; }, 3));
}

TEST_F(CustomizePopupTest, APreviewLastsUntilAnotherTabIsChosen) {
    auto& popup = Open<CustomizeHotelPopup>("Decor");
    CustomizeTabContent& pictures = Page(popup, "Picture");
    // Tapping the example puts the look on the material without buying the card.
    TapPart(Card(pictures, 2), "Example");
    EXPECT_EQ(Shown("garden/Picture"), "garden/custom/PictureMountain");

    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Bar/Carpet"));
    sandbox.RunFrames(2);
    // Changing tabs takes the preview off and brings back the look in use, here the picture's own
    // texture.
    EXPECT_EQ(Shown("garden/Picture"), "garden/Picture");
    EXPECT_EQ(Page(popup, "Carpet").Items().size(), 3u);

    // Coming back shows the same cards, refreshed rather than made again.
    const engine::Ref<ShopItem> first = Page(popup, "Picture").Items().front();
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Bar/Picture"));
    sandbox.RunFrames(2);
    EXPECT_EQ(Page(popup, "Picture").Items().front(), first);
}

TEST_F(CustomizePopupTest, BuyingACardPaysForItAndPutsItInUseAtOnce) {
    auto& popup = Open<CustomizeRoomPopup>("RoomLooks");
    CustomizeTabContent& walls = Page(popup, "Wallpaper");
    // Card 1 is only previewed and card 2 is bought, so the preview must neither cost money nor
    // survive the purchase.
    TapPart(Card(walls, 1), "Example");
    TapPart(Card(walls, 2), "Buy");
    // The card costs 800: 1000 - 800 = 200.
    EXPECT_EQ(Data().wallet->GetValue(Currency::Dollar), 200);
    // The purchase is announced before the look is put in use.
    EXPECT_EQ(events, (std::vector<std::string>{"buy", "use"}));
    EXPECT_EQ(Card(walls, 2).GetState(), ShopItem::ItemState::Use);
    // The free look gives up its place but stays owned: Unlock means that it can be used again
    // without paying.
    EXPECT_EQ(Card(walls, 0).GetState(), ShopItem::ItemState::Unlock);
    EXPECT_EQ(Card(walls, 1).GetState(), ShopItem::ItemState::Lock);
    ASSERT_TRUE(Record().GetUsedCustomize(CustomizeTargetType::Room, CustomizationItemType::Wallpaper));
    EXPECT_EQ(Record().GetUsedCustomize(CustomizeTargetType::Room, CustomizationItemType::Wallpaper)->id, 2);

    // The earlier preview gave way to the purchase, so closing keeps what was bought.
    StepOff();
    sandbox.Run(1);
    EXPECT_EQ(Shown("garden/WallpaperBlue"), "garden/custom/WallpaperDots");

    // The free look is used again with its use button.
    auto& again = Open<CustomizeRoomPopup>("RoomLooks");
    TapPart(Card(Page(again, "Wallpaper"), 0), "Use");
    EXPECT_EQ(Shown("garden/WallpaperBlue"), "garden/WallpaperBlue");
    // Going back to the free look does not lose the purchase; the bought card stays unlocked.
    EXPECT_EQ(Card(Page(again, "Wallpaper"), 2).GetState(), ShopItem::ItemState::Unlock);
}

TEST_F(CustomizePopupTest, AWatchedVideoUnlocksACardAndPutsItInUse) {
    auto& popup = Open<CustomizeHotelPopup>("Decor");
    Tap(sandbox, *popup.GetObject().Find("Panel/Content/Bar/Carpet"));
    sandbox.RunFrames(2);
    ShopItem& royal = Card(Page(popup, "Carpet"), 2);
    TapPart(royal, "Unlock");
    // Pressing the button only starts the video. The card stays locked until the video has ended,
    // so leaving it early cannot be taken for an unlock.
    EXPECT_EQ(royal.GetState(), ShopItem::ItemState::Lock);
    sandbox.Run(3.5f);
    EXPECT_EQ(royal.GetState(), ShopItem::ItemState::Use);
    EXPECT_TRUE(Record().GetUnlockedCustomize(CustomizeTargetType::Hotel, CustomizationItemType::Carpet, 2));
    // The video is the whole price, so the wallet is untouched.
    EXPECT_EQ(Data().wallet->GetValue(Currency::Dollar), 1000);
}

TEST_F(CustomizePopupTest, ACardThatCostsMoreThanTheWalletHoldsCannotBeBought) {
    // 100 is below the card's price of 800. The wallet is set before the popup opens, so the cards
    // are made with this amount known.
    Data().wallet->SetValue(Currency::Dollar, 100);
    auto& popup = Open<CustomizeRoomPopup>("RoomLooks");
    ShopItem& dots = Card(Page(popup, "Wallpaper"), 2);
    TapPart(dots, "Buy");
    EXPECT_EQ(dots.GetState(), ShopItem::ItemState::Lock);
    EXPECT_EQ(Data().wallet->GetValue(Currency::Dollar), 100);
    // A refused purchase sends out neither event, so nothing else reacts to it.
    EXPECT_TRUE(events.empty());
}

TEST_F(CustomizePopupTest, EveryPageOfTheRoomsPopupFitsItsCardsAndTextsInThePanel) {
    auto& popup = Open<CustomizeRoomPopup>("RoomLooks");
    const engine::Box panel = popup.GetObject().Find("Panel")->Get<engine::UiRect>()->CanvasBox();
    for (const std::string kind : {"Wallpaper", "Floor", "Carpet", "TV"}) {
        Tap(sandbox, *popup.GetObject().Find("Panel/Content/Bar/" + kind));
        // Half a second lets the chosen page settle before its boxes are measured.
        sandbox.Run(0.5f);
        CustomizeTabContent& page = Page(popup, kind);
        // The count is checked first, because a page without cards would pass the loop below with
        // little to measure.
        ASSERT_EQ(page.Items().size(), 3u) << kind;
        for (const auto& rect : page.GetObject().AllInChildren<engine::UiRect>()) {
            const engine::Box box = rect->CanvasBox();
            EXPECT_TRUE(panel.Intersect(box) == box) << rect->GetObject().Path();
            if (const auto label = rect->GetObject().Get<engine::Label>()) {
                EXPECT_TRUE(label->Lines().fits) << rect->GetObject().Path() << ": " << label->Text();
            }
        }
    }
}

}  // namespace
