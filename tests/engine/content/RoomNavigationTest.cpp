// The guest room's floor plan, checked on the navigation mesh that its footprints build: whatever design shows,
// a cleaner can walk in through the door to every dirt spot, and a guest to the bed.

#include "engine/assets/Template.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationFixture.h"

namespace engine {
namespace {

class RoomNavigationTest : public NavigationTest {
protected:
    /// Every design of every level, by path below the room.
    static std::vector<std::string> Designs(Object& room) {
        std::vector<std::string> found;
        for (const Object* level : room.Find("Levels")->Children()) {
            for (const Object* design : level->Children()) found.push_back(level->Name() + "/" + design->Name());
        }
        return found;
    }

    /// A walk from the corridor in front of the door that ends at `goal`.
    static bool Reaches(Vec3 goal) {
        const NavPath path = Navigation::FindPath(kOutside, goal);
        return path.status == PathStatus::Complete && glm::distance(path.End(), goal) < kReach;
    }

    static constexpr Vec3 kOutside{6.57f, 0, -2};
    /// How near a walker must come to a spot to stand in it.
    static constexpr float kReach = 0.5f;
};

TEST_F(RoomNavigationTest, EveryDesignLetsWalkersReachItsDirtSpotsAndTheBed) {
    Floor({4, 0, -2}, {12, 4});
    Object& room = Template("garden/Room").Instantiate();
    for (const std::string& shown : Designs(room)) {
        for (const std::string& other : Designs(room)) room.Find("Levels/" + other)->SetActive(other == shown);
        Build();
        const Ref<Object> design = room.Find("Levels/" + shown);
        for (const Object* item : design->Children()) {
            if (item->Name().starts_with("DirtSpot"))
                EXPECT_TRUE(Reaches(item->Position())) << shown << "/" << item->Name();
        }
        EXPECT_TRUE(Reaches(room.Find("Bed/Enter")->Position())) << shown << ": the bed";
        EXPECT_TRUE(Reaches(room.Find("Bed/DirtSpot")->Position())) << shown << ": the bed's dirt spot";
    }
}

}  // namespace
}  // namespace engine
