// The rules that the shipped venues and looks must keep: each breach would strand a player without an error.

#include <set>

#include "app/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "hotel/venues/Elevator.h"
#include "hotel/venues/ParkerBase.h"
#include "hotel/venues/Parking.h"
#include "hotel/venues/PointsFollower.h"
#include "hotel/zones/SimpleInteractiveZone.h"
#include "hotel/zones/StendZone.h"
#include "progression/customize/Customizator.h"
#include "support/Sandbox.h"

namespace {

class ShippedVenuesTest : public testing::Test {
protected:
    ShippedVenuesTest() { AddAllTypes(sandbox.Types()); }

    /// The point lies over the zone's trigger box.
    static bool Inside(const ActivateZone& zone, engine::Vec3 point) {
        const engine::Bounds box = zone.Get<engine::BoxCollider>()->Bounds();
        return point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z && point.z <= box.max.z;
    }

    Sandbox sandbox;
};

TEST_F(ShippedVenuesTest, AttendantsStandInTheServeZonesThatEveryoneCanUse) {
    for (const char* address : {"places/garden/Parking", "places/Bar"}) {
        engine::Object& venue = engine::Template(address).Instantiate();
        const engine::Ref<SimpleQueueRoomController> queue = venue.Get<SimpleQueueRoomController>();
        ASSERT_TRUE(queue && queue->ServeZone() && queue->Station()) << address;
        EXPECT_FALSE(queue->ServeZone()->IsForPlayerOnly()) << address;
        EXPECT_TRUE(Inside(*queue->ServeZone(), queue->Station()->WaitPoint()->Position())) << address;
        EXPECT_TRUE(venue.Find("Pad")->Get<ActivateZone>()->IsForPlayerOnly()) << address;
        EXPECT_TRUE(venue.Find("Station/Pad")->Get<ActivateZone>()->IsForPlayerOnly()) << address;
    }
}

TEST_F(ShippedVenuesTest, TheCarParkHasThreeKindsOfCarThatCanDrive) {
    const Parking& parking = *engine::Template("places/garden/Parking").Instantiate().Get<Parking>();
    std::set<std::string> kinds;
    for (const engine::Template& car : parking.CarPrefabs()) {
        EXPECT_TRUE(car.Prototype().Get<PointsFollower>()) << car.Address();
        kinds.insert(car.Address());
    }
    EXPECT_GE(kinds.size(), 3u);
}

TEST_F(ShippedVenuesTest, TheElevatorsCallZoneAndTheStandsAreForThePlayerOnly) {
    const Elevator& elevator = *engine::Template("places/garden/Elevator").Instantiate().Get<Elevator>();
    EXPECT_TRUE(elevator.CallZone()->IsForPlayerOnly());
    EXPECT_FALSE(elevator.DoorZone()->IsForPlayerOnly());
    EXPECT_TRUE(engine::Template("places/garden/CustomizeStand").Instantiate().Get<StendZone>()->IsForPlayerOnly());
}

TEST_F(ShippedVenuesTest, CatalogueKindsStartFreeAndShareNoMaterialWithTheDesigns) {
    const Customizator& looks = *engine::Template("places/garden/Customization").Instantiate().Get<Customizator>();
    std::set<std::string> designed;
    for (const CustomizationSet& design : looks.Designs()) {
        for (const ShopItemData& item : design.items) {
            EXPECT_NE(item.type, CustomizationItemType::Bed);
            designed.insert(item.material);
            EXPECT_TRUE(item.texture.Shared()) << item.texture.Address();
        }
    }
    EXPECT_EQ(looks.Designs().size(), 8u) << "one design for each level of the garden hotel";
    for (const CustomizationTarget& target : looks.Catalogue()) {
        for (const CustomizationCollection& kind : target.Collection) {
            const std::string where = fmt::format("{} {}", engine::EnumName(target.type), engine::EnumName(kind.type));
            ASSERT_FALSE(kind.Collection.empty()) << where;
            EXPECT_EQ(kind.Collection.front().id, 0) << where;
            EXPECT_TRUE(kind.Collection.front().cost.IsZero()) << where;
            for (const ShopItemData& item : kind.Collection) {
                EXPECT_EQ(item.type, kind.type) << where;
                EXPECT_FALSE(designed.contains(item.material)) << where << " " << item.material;
                EXPECT_TRUE(item.texture.Shared()) << where << " " << item.texture.Address();
                EXPECT_TRUE(item.activeSprite.Get()) << where << " " << item.activeSprite.Address();
            }
        }
    }
}

}  // namespace
