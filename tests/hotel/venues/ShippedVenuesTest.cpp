// The rules that the shipped venues and looks must keep: each breach would strand a player without an error.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Instantiates the shipped templates by address, with no hotel around them, and reads their
// components. Most checks print the address, since one loop covers several venues and a bare
// failure would not tell which asset to mend.
class ShippedVenuesTest : public testing::Test {
protected:
    // Registers the component types before a test instantiates a template that names them.
    ShippedVenuesTest() { AddAllTypes(sandbox.Types()); }

    /// The point lies over the zone's trigger box.
    static bool Inside(const ActivateZone& zone, engine::Vec3 point) {
        // Height is left out on purpose of the comparison: x and z alone decide, and a point
        // exactly on an edge counts as inside.
        const engine::Bounds box = zone.Get<engine::BoxCollider>()->Bounds();
        return point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z && point.z <= box.max.z;
    }

    Sandbox sandbox;
};

TEST_F(ShippedVenuesTest, AttendantsStandInTheServeZonesThatEveryoneCanUse) {
    for (const char* address : {"places/garden/Parking", "places/Bar"}) {
        engine::Object& venue = engine::Template(address).Instantiate();
        const engine::Ref<SimpleQueueRoomController> queue = venue.Get<SimpleQueueRoomController>();
        // The lines below dereference the zone and the station, so a venue lacking either must end
        // the test here.
        ASSERT_TRUE(queue && queue->ServeZone() && queue->Station()) << address;
        // An attendant works from this zone, so it must accept others than the player, and the
        // wait point must lie within it or the attendant would stand outside and serve nobody. The
        // two pads keep the opposite rule.
        EXPECT_FALSE(queue->ServeZone()->IsForPlayerOnly()) << address;
        EXPECT_TRUE(Inside(*queue->ServeZone(), queue->Station()->WaitPoint()->Position())) << address;
        EXPECT_TRUE(venue.Find("Pad")->Get<ActivateZone>()->IsForPlayerOnly()) << address;
        EXPECT_TRUE(venue.Find("Station/Pad")->Get<ActivateZone>()->IsForPlayerOnly()) << address;
    }
}

TEST_F(ShippedVenuesTest, TheCarParkHasThreeKindsOfCarThatCanDrive) {
    const Parking& parking = *engine::Template("places/garden/Parking").Instantiate().Get<Parking>();
    // A set of addresses counts kinds, not entries: the same car listed three times gives 1 and
    // fails the check for 3.
    std::set<std::string> kinds;
    for (const engine::Template& car : parking.CarPrefabs()) {
        // Looks at the prototype, so no car has to be spawned to learn whether it can follow
        // points.
        EXPECT_TRUE(car.Prototype().Get<PointsFollower>()) << car.Address();
        kinds.insert(car.Address());
    }
    EXPECT_GE(kinds.size(), 3u);
}

TEST_F(ShippedVenuesTest, TheElevatorsCallZoneAndTheStandsAreForThePlayerOnly) {
    const Elevator& elevator = *engine::Template("places/garden/Elevator").Instantiate().Get<Elevator>();
    EXPECT_TRUE(elevator.CallZone()->IsForPlayerOnly());
    // The door zone must stay open to others than the player, unlike the call zone beside it.
    EXPECT_FALSE(elevator.DoorZone()->IsForPlayerOnly());
    EXPECT_TRUE(engine::Template("places/garden/CustomizeStand").Instantiate().Get<StendZone>()->IsForPlayerOnly());
}

TEST_F(ShippedVenuesTest, CatalogueKindsStartFreeAndShareNoMaterialWithTheDesignsOrAnotherHotel) {
    // each hotel's looks, and the designs it has: one for each of its levels, counted from 0
    const std::vector<std::pair<std::string, std::size_t>> hotels = {{"places/garden/Customization", 8},
                                                                     {"places/seaside/Customization", 11},
                                                                     {"places/mountain/Customization", 12}};
    // Lives outside the loop over hotels, because it compares each hotel with those before it.
    std::map<std::string, std::string> owner;  // each material, and the hotel whose looks print it
    for (const auto& [address, levels] : hotels) {
        const Customizator& looks = *engine::Template(address).Instantiate().Get<Customizator>();
        // Both sets start empty for each hotel. The first holds the materials of the designs
        // alone, the second those of designs and catalogue together; as sets, they allow a
        // material to repeat within one hotel.
        std::set<std::string> designed;
        std::set<std::string> printed;
        for (const CustomizationSet& design : looks.Designs()) {
            for (const ShopItemData& item : design.items) {
                EXPECT_NE(item.type, CustomizationItemType::Bed) << address;
                designed.insert(item.material);
                printed.insert(item.material);
                EXPECT_TRUE(item.texture.Shared()) << address << " " << item.texture.Address();
            }
        }
        EXPECT_EQ(looks.Designs().size(), levels) << address << " needs one design for each hotel level";
        // Runs after the designs are read, since the check against designed needs that set
        // complete.
        for (const CustomizationTarget& target : looks.Catalogue()) {
            for (const CustomizationCollection& kind : target.Collection) {
                const std::string where =
                    fmt::format("{} {} {}", address, engine::EnumName(target.type), engine::EnumName(kind.type));
                // An empty collection would make the front() calls below undefined, so this one is
                // an ASSERT.
                ASSERT_FALSE(kind.Collection.empty()) << where;
                // The first item is the one a kind starts with: id 0 at no cost. A price on it
                // would leave the player without a free look.
                EXPECT_EQ(kind.Collection.front().id, 0) << where;
                EXPECT_TRUE(kind.Collection.front().cost.IsZero()) << where;
                for (const ShopItemData& item : kind.Collection) {
                    EXPECT_EQ(item.type, kind.type) << where;
                    EXPECT_FALSE(designed.contains(item.material)) << where << " " << item.material;
                    printed.insert(item.material);
                    EXPECT_TRUE(item.texture.Shared()) << where << " " << item.texture.Address();
                    EXPECT_TRUE(item.activeSprite.Get()) << where << " " << item.activeSprite.Address();
                }
            }
        }
        for (const std::string& material : printed) {
            // emplace keeps an existing entry and returns it with false. If the garden and the
            // seaside both print one material, the seaside's turn gets false, and met->second
            // still holds the garden's address for the message.
            const auto [met, first] = owner.emplace(material, address);
            EXPECT_TRUE(first) << material << " is in the looks of " << met->second << " and " << address;
        }
    }
}

}  // namespace
