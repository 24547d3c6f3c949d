// Floor plans checked on the navigation mesh that their footprints build: whatever design a guest room shows, a
// cleaner can walk in through its door to every dirt spot and a guest to the bed; and guests can walk from the street
// to every place in the lobby's queues, and receptionists to their desks.

#include "engine/assets/Template.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationFixture.h"

namespace engine {
namespace {

class FloorPlanTest : public NavigationTest {
protected:
    /// Every design of every level, by path below the room.
    static std::vector<std::string> Designs(Object& room) {
        std::vector<std::string> found;
        for (const Object* level : room.Find("Levels")->Children()) {
            for (const Object* design : level->Children()) found.push_back(level->Name() + "/" + design->Name());
        }
        return found;
    }

    /// A walk from `from` that ends at `goal`.
    static bool Reaches(Vec3 goal, Vec3 from = kOutsideTheRoom) {
        const NavPath path = Navigation::FindPath(from, goal);
        return path.status == PathStatus::Complete && glm::distance(path.End(), goal) < kReach;
    }

    static constexpr Vec3 kOutsideTheRoom{6.57f, 0, -2};
    /// How near a walker must come to a spot to stand in it.
    static constexpr float kReach = 0.5f;
};

TEST_F(FloorPlanTest, EveryRoomDesignLetsWalkersReachItsDirtSpotsAndTheBed) {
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

TEST_F(FloorPlanTest, GuestsWalkFromTheStreetToEveryQueuePlaceAndReceptionistsToTheirDesks) {
    constexpr Vec3 kOnTheStreet{12.2f, 0, -16};
    constexpr int kDesks = 3;
    constexpr int kPlaces = 10;
    Template("garden/Street").Instantiate();
    Object& lobby = Template("garden/Lobby").Instantiate();
    Build();
    for (int desk = 1; desk <= kDesks; ++desk) {
        const std::string name = "Reception/Desk_" + std::to_string(desk);
        const Ref<Object> spot = lobby.Find(name + "/WorkSpot");
        ASSERT_TRUE(spot) << name;
        EXPECT_TRUE(Reaches(spot->Position(), kOnTheStreet)) << name << " from the street";
        for (int place = 1; place <= kPlaces; ++place) {
            const std::string point = name + "/Queue/Point_" + std::to_string(place);
            ASSERT_TRUE(lobby.Find(point)) << point;
            EXPECT_TRUE(Reaches(lobby.Find(point)->Position(), kOnTheStreet)) << point;
        }
    }
}

}  // namespace
}  // namespace engine
