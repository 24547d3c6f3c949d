#include "HotelFixture.h"
#include "engine/navigation/NavSurface.h"

namespace {

using testing::ElementsAre;

class HotelBuildTest : public HotelFixture {};

TEST_F(HotelBuildTest, AHotelWithoutOptionalVenuesStandsAndRaisesOnInitializedOnce) {
    Hotel& hotel = *sandbox.Spawn(kBareHotel).Get<Hotel>();
    int raised = 0;
    hotel.OnInitialized.Add(&hotel, [&] { ++raised; });
    building = hotel.Initialize(session);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !building.IsRunning(); }, 5));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(hotel.WasInitialized());
    ASSERT_TRUE(hotel.PlayerObject());
    // The player is not in the scene text; it comes from the fixture's template and is placed
    // below the hotel.
    EXPECT_EQ(hotel.PlayerObject()->Parent(), &hotel.GetObject());
    EXPECT_THAT(BuildLog(),
                ElementsAre("player", "shows", "guests", "customizator", "tutorial", "funnel", "offers", "design 0"));
}

TEST_F(HotelBuildTest, BuildsEveryWiredPieceInItsFixedOrder) {
    Build(R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, cleanerManager: Cleaning, supplyManager: Supply,
        storages: [Store_1, Store_2], parking: Parking, elevator: Lift, restaurant: Food,
        pool: Pool, firezone: Fire, bar: Bar, inAppsShowController: Shop, spawnPlayerPosition: Spawn}
children:
  Spawn: {at: [3, 0, 4]}
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Cleaning: {TestPart: {name: cleaning}}
  Supply: {TestPart: {name: supply}}
  Store_1: {TestPart: {name: store 1}}
  Store_2: {TestPart: {name: store 2}}
  Parking: {TestPart: {name: parking}}
  Lift: {TestPart: {name: elevator}}
  Food: {TestPart: {name: restaurant}}
  Pool: {TestVenue: {name: pool}}
  Fire: {TestVenue: {name: fire}}
  Bar: {TestPart: {name: bar}}
  Shop: {TestPart: {name: shop}}
  Rooms: {active: false, TestRooms: {}}
  Lamp: {BaseObject: {id: Lamp}, HotelTestUpgrader: {}}
)");
    // The order is the hotel's own, not that of the children: cleaning comes before the guests,
    // and the shop after the first design. The rooms are built although their object is inactive.
    EXPECT_THAT(BuildLog(),
                ElementsAre("player", "cleaning", "rooms", "shows", "guests", "supply", "store 1", "store 2", "parking",
                            "elevator", "restaurant", "pool", "fire", "bar", "customizator", "tutorial", "funnel",
                            "limits Lamp", "offers", "design 0", "shop"));
}

TEST_F(HotelBuildTest, EnteringANewHotelRecordsItAsUnlocked) {
    // Makes sure that the record found afterwards comes from the build.
    ASSERT_FALSE(session.Data().IsHotelUnlocked(HotelId::Hotel_2));
    // The first Hotel_1 in the text is the hotel's id, and 7 is its length. The position is found
    // in a second copy of the same text, so it holds for the one being changed.
    Build(std::string(kBareHotel).replace(std::string(kBareHotel).find("Hotel_1"), 7, "Hotel_2"));
    EXPECT_TRUE(session.Data().IsHotelUnlocked(HotelId::Hotel_2));
}

TEST_F(HotelBuildTest, RegistersUpgradersByIdAndStopsAtADuplicate) {
    const std::string upgraders = R"(
  Lamp: {BaseObject: {id: Lamp}, HotelTestUpgrader: {}}
  Sofa: {BaseObject: {id: Sofa}, HotelTestUpgrader: {}}
  Hidden: {active: false, BaseObject: {id: Hidden}, HotelTestUpgrader: {}}
)";
    Hotel& hotel = Build(kBareHotel + upgraders);
    // Lamp and Sofa; the inactive Hidden is not registered.
    EXPECT_EQ(hotel.UpgradesById().size(), 2u);
    EXPECT_TRUE(hotel.UpgradesById().contains("Sofa"));
    // An unknown id is left out, so Sofa alone comes back.
    EXPECT_EQ(hotel.GetUpgradesById({"Sofa", "Chair"}).size(), 1u);
    hotel.UnlockAll();
    EXPECT_EQ(hotel.UpgradesById().at("Lamp")->Level(), 99);
    engine::Object& kiosk = sandbox.Spawn("HotelTestStand: {id: Kiosk}", &hotel.GetObject());
    // Added by hand, as the stand is spawned after the build.
    hotel.Stends().emplace_back(*kiosk.Get<HotelTestStand>());
    // Lamp is no stand, so this call must leave the kiosk alone and the count ends at 1.
    hotel.UnlockStend("Lamp");
    hotel.UnlockStend("Kiosk");
    EXPECT_EQ(kiosk.Get<HotelTestStand>()->unlocks, 1);

    ExpectError("Two upgraders have the id \"Lamp\"");
    Hotel& twice = *sandbox.Spawn(kBareHotel + upgraders + "  Lamp2: {BaseObject: {id: Lamp}, HotelTestUpgrader: {}}\n")
                        .Get<Hotel>();
    int raised = 0;
    twice.OnInitialized.Add(&twice, [&] { ++raised; });
    building = twice.Initialize(session);
    sandbox.Run(1);
    // The build has ended, but without raising OnInitialized.
    EXPECT_FALSE(building.IsRunning());
    EXPECT_EQ(raised, 0);
}

TEST_F(HotelBuildTest, BuildsTheWalkableSurfaceBeforeTheGuestsArrive) {
    // 18 is the length of "tutorial: Tutorial"; the new text repeats it and adds the field that
    // points at Floor.
    Hotel& hotel = Build(
        std::string(kBareHotel)
            .replace(std::string(kBareHotel).find("tutorial: Tutorial"), 18, "tutorial: Tutorial, navMesh: Floor") +
        "  Floor: {NavSurface: {}}\n");
    EXPECT_NE(hotel.InChildren<engine::NavSurface>()->Mesh(), nullptr);
}

TEST_F(HotelBuildTest, OnlyAnUnlockRebuildsTheWalkableSurface) {
    Hotel& hotel = Build(
        std::string(kBareHotel)
            .replace(std::string(kBareHotel).find("tutorial: Tutorial"), 18, "tutorial: Tutorial, navMesh: Floor") +
        "  Floor: {NavSurface: {}}\n");
    // Held by reference across the rebuild, so the checks below rely on the surface refilling this
    // same mesh.
    const engine::NavMesh& mesh = *hotel.InChildren<engine::NavSurface>()->Mesh();
    ASSERT_TRUE(mesh.IsEmpty());
    // Ground that arrives after the build stays unknown to the mesh until the next rebuild.
    sandbox.Spawn("WalkableArea: {size: [10, 10]}", &hotel.GetObject());

    // Reaching level 2 is an upgrade and must change nothing, even after a second; level 1 below
    // counts as the unlock.
    session.events.Emit(TestLevelReached(2));
    sandbox.Run(1);
    EXPECT_TRUE(mesh.IsEmpty());
    session.events.Emit(TestLevelReached(1));
    EXPECT_TRUE(sandbox.RunUntil([&] { return !mesh.IsEmpty(); }, 2));
}

TEST_F(HotelBuildTest, TakingTheHotelDownUndoesItsPieces) {
    Hotel& hotel = Build();
    // Drops the entries of the build, so that only those of the teardown remain.
    BuildLog().clear();
    hotel.GetObject().SetActive(false);
    EXPECT_THAT(BuildLog(), ElementsAre("design 0", "-shows", "-guests", "-offers", "-funnel"));
    // The hotel and its pieces must leave no listener on the session's events, which live on after
    // it.
    EXPECT_TRUE(session.events.Listener.IsEmpty());
}

}  // namespace
