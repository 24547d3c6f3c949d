// The garden guest room as the game runs it, on the navigation mesh that its footprints build: whatever design shows,
// a cleaner walks in through the door to every dirt spot, and the player never stands in two spots at once.

#include "app/types/Types.h"
#include "engine/assets/Template.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationFixture.h"
#include "engine/physics/BoxCollider.h"
#include "hotel/rooms/CleaningZone.h"

namespace {

class GuestRoomFloorTest : public NavigationTest {
protected:
    GuestRoomFloorTest() { AddAllTypes(sandbox.Types()); }

    static bool Reaches(engine::Vec3 goal) {
        const engine::NavPath path = engine::Navigation::FindPath(kOutsideTheRoom, goal);
        return path.status == engine::PathStatus::Complete && glm::distance(path.End(), goal) < kReach;
    }
    /// The spot's trigger, flat on the floor.
    static std::pair<engine::Vec2, engine::Vec2> Footprint(const CleaningZone& spot) {
        const engine::Vec3 half = spot.Get<engine::BoxCollider>()->Size() / 2.0f;
        const engine::Vec3 centre = spot.Position();
        return {{centre.x - half.x, centre.z - half.z}, {centre.x + half.x, centre.z + half.z}};
    }
    static bool Overlap(const CleaningZone& a, const CleaningZone& b) {
        const auto [aMin, aMax] = Footprint(a);
        const auto [bMin, bMax] = Footprint(b);
        return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
    }

    static constexpr engine::Vec3 kOutsideTheRoom{6.57f, 0, -2};
    static constexpr float kReach = 0.5f;
};

TEST_F(GuestRoomFloorTest, EveryDesignsSpotsAreReachableAndApart) {
    Floor({4, 0, -2}, {12, 4});
    engine::Object& room = engine::Template("places/garden/GuestRoom").Instantiate();
    std::vector<std::string> designs;
    for (const engine::Object* level : room.Find("Levels")->Children()) {
        for (const engine::Object* design : level->Children()) designs.push_back(level->Name() + "/" + design->Name());
    }
    ASSERT_EQ(designs.size(), 6u);
    for (const std::string& shown : designs) {
        for (const std::string& other : designs) room.Find("Levels/" + other)->SetActive(other == shown);
        Build();
        const auto spots = room.AllInChildren<CleaningZone>();
        ASSERT_GE(spots.size(), 2u) << shown;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_TRUE(Reaches(spots[i]->TargetPoint())) << shown << "/" << spots[i]->Name();
            for (std::size_t j = i + 1; j < spots.size(); ++j) {
                EXPECT_FALSE(Overlap(*spots[i], *spots[j]))
                    << shown << ": " << spots[i]->Name() << ", " << spots[j]->Name();
            }
        }
    }
}

}  // namespace
