/*
 * Tests how a hotel's look follows its level and the items in use. Open builds a small hotel over
 * the saved record, and its customizator then changes the textures of shared materials and the
 * models of the centrepiece and the beds. The shared materials outlive the hotel, so they are read
 * through a service, and one test checks that they go back when the hotel is destroyed. Items that
 * should be in use at load have to be in the record before Open.
 */
#include "core/session/SessionSeams.h"
#include "engine/render/SharedTextures.h"
#include "engine/render/mesh/ModelView.h"
#include "hotel/HotelFixture.h"
#include "hotel/parts/IBed.h"
#include "progression/customize/Customizator.h"

namespace {

/// A bed that remembers the model it was given.
class TestBed : public engine::Behaviour, public IBed {
public:
    // Keeps the address alone, which is enough to compare and needs no loaded model.
    void SetMesh(engine::Asset<engine::Model> mesh) override { model = mesh.Address(); }
    std::string model;
};

/// The garden hotel's shipped looks over a small hotel with two beds, one of them put away, and the lobby's
/// centrepiece.
class CustomizatorTest : public HotelFixture {
protected:
    static constexpr const char* kScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Tutorial: {TestTutorial: {}}
  Design: {use: places/garden/Customization}
  Centrepiece: {use: places/garden/LobbyCentrepiece}
  Bed_1: {TestBed: {}}
  Bed_2: {active: false, TestBed: {}}
)";

    CustomizatorTest() { sandbox.Types().Add<TestBed>(); }

    Customizator& Open(const std::string& scene = kScene) {
        // Keeps the hotel for later lookups by the tests. A scene passed in has to have a child
        // named Design that carries the customizator.
        hotel = &Build(scene);
        return *hotel->GetObject().Find("Design")->Get<Customizator>();
    }
    // An untouched material answers with its own name, so a result equal to the argument means the
    // first look.
    static std::string Shown(const std::string& material) {
        return engine::Service<engine::SharedTextures>().Shown(material);
    }
    /// The model of the piece the centrepiece shows.
    std::string Centrepiece() const {
        // The search does not ask for inactive objects, so the first view found belongs to a piece
        // on show. With none the result is an empty string.
        const auto views = hotel->GetObject().Find("Centrepiece")->AllInChildren<engine::ModelView>();
        return views.empty() ? std::string() : views.front()->ModelAsset().Address();
    }
    HotelData& Record() const { return *session.data->currentHotel; }

    Hotel* hotel = nullptr;
};

TEST_F(CustomizatorTest, EachHotelLevelDressesTheHotelAndTheLastDesignHoldsBeyondIt) {
    Customizator& looks = Open();
    sandbox.RunFrames(2);
    EXPECT_EQ(Shown("garden/TileFloor"), "garden/TileFloor");
    EXPECT_TRUE(Centrepiece().starts_with("garden/street/Bush")) << Centrepiece();

    looks.ApplyCustomizationByLevel(2);
    sandbox.RunFrames(2);
    EXPECT_EQ(Shown("garden/TileFloor"), "garden/design/TileFloorInlay");
    EXPECT_EQ(Shown("garden/WallOutside"), "garden/WallOutside");
    EXPECT_TRUE(Centrepiece().starts_with("garden/room/Plant")) << Centrepiece();

    // The designs end at level 7, so level 40 gets the last one. The textures are read with no
    // frame run in between.
    looks.ApplyCustomizationByLevel(40);
    EXPECT_EQ(Shown("garden/WallOutside"), "garden/design/WallOutsideGold");
    EXPECT_EQ(Shown("garden/Paving"), "garden/design/PavingGold");
    EXPECT_TRUE(looks.HasDesignForLevel(7));
    EXPECT_FALSE(looks.HasDesignForLevel(8));

    // Leaving the hotel puts the shared materials back to the first look for whatever scene comes next.
    hotel->GetObject().Destroy();
    sandbox.RunFrames(1);
    EXPECT_EQ(Shown("garden/WallOutside"), "garden/WallOutside");
    EXPECT_EQ(Shown("garden/TileFloor"), "garden/TileFloor");
}

TEST_F(CustomizatorTest, ItemsInUseComeBackAtLoadAndOneMissingFromTheCatalogueIsSkipped) {
    Record().SetUseCustomize(CustomizeTargetType::Room, CustomizationItemType::Wallpaper, 1);
    Record().SetUseCustomize(CustomizeTargetType::Hotel, CustomizationItemType::Picture, 9);
    // Open reports the missing item while it loads the record, so the error has to be announced
    // before that call.
    ExpectError("The customisation item Hotel Picture 9 in use is not in the catalogue");
    Open();
    EXPECT_EQ(Shown("garden/WallpaperBlue"), "garden/custom/WallpaperLeaves");
    // The unknown item is skipped but not wiped from the record, so id 9 is still stored.
    ASSERT_TRUE(Record().GetUsedCustomize(CustomizeTargetType::Hotel, CustomizationItemType::Picture));
    EXPECT_EQ(Record().GetUsedCustomize(CustomizeTargetType::Hotel, CustomizationItemType::Picture)->id, 9);
}

TEST_F(CustomizatorTest, TheSessionFindsCatalogueItemsAndShowsThemThroughTheHotel) {
    Open();
    // The seam returns a function, which is then called with the item wanted. The hotel has to be
    // open, since its catalogue is the one searched.
    const auto found = SessionSeams::FindShopItem()(CustomizeTargetType::Room, CustomizationItemType::TV, 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->texture.Address(), "garden/custom/TvNews");
    // An item the catalogue lacks gives an empty result here, not an exception.
    EXPECT_FALSE(SessionSeams::FindShopItem()(CustomizeTargetType::Room, CustomizationItemType::Bed, 0));
    SessionSeams::ApplyCustomization()(CustomizeTargetType::Room, *found);
    EXPECT_EQ(Shown("garden/TvScreen"), "garden/custom/TvNews");
    // The free first item of a kind is the hotel's own look.
    const auto first = SessionSeams::FindShopItem()(CustomizeTargetType::Room, CustomizationItemType::TV, 0);
    SessionSeams::ApplyCustomization()(CustomizeTargetType::Room, *first);
    EXPECT_EQ(Shown("garden/TvScreen"), "garden/TvScreen");
    EXPECT_TRUE(first->cost.IsZero());
}

TEST_F(CustomizatorTest, ABedItemGivesEveryBedItsModelPutAwayOnesToo) {
    std::string scene = kScene;
    const std::string shipped = "{use: places/garden/Customization}";
    // The new text starts with a line break, so the block nests under Design. The shipped
    // catalogue has no bed with id 0, so the test brings its own. The single level design has no
    // items and therefore leaves the look to the bed item alone.
    scene.replace(scene.find(shipped), shipped.size(), R"(
    Customizator:
      custom:
        - type: Room
          Collection:
            - type: Bed
              Collection:
                - {type: Bed, id: 0, mesh: props/Bed, texture: garden/custom/RugFlower, material: garden/RugGrand}
      customizationSetByLevel: [{items: []}])");
    Customizator& looks = Open(scene);
    looks.ApplyCustomization(CustomizeTargetType::Room,
                             *looks.FindItem(CustomizeTargetType::Room, CustomizationItemType::Bed, 0));
    // Bed_2 is inactive in the scene, so without IncludeInactive the loop could miss the very bed
    // this test is about.
    for (const auto& bed : hotel->AllInChildren<TestBed>(engine::Search::IncludeInactive)) {
        EXPECT_EQ(bed->model, "props/Bed");
    }
    EXPECT_EQ(Shown("garden/RugGrand"), "garden/custom/RugFlower");
    // Unlike the lookup of a single item, asking for a whole kind that the catalogue lacks throws.
    EXPECT_THROW(looks.GetCustomizeData(CustomizeTargetType::Hotel, CustomizationItemType::Picture), std::exception);
}

}  // namespace
