// A game closed during the first play goes on from the step it stored: a step that cannot be taken up again where it
// stopped starts at the next one that can, and what the skipped steps would have opened is opened.

#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/Rooms.h"
#include "progression/upgrades/RoomUpgrader.h"
#include "scenarios/TutorialFixture.h"

namespace tutorial {
namespace {

using Step = Tutorial::Step;

// One row of the table below: the step put into the save, the step expected once the game has
// started, and whether the remote settings leave VIP on. Rows name the last only to turn it off.
struct ResumeCase {
    Step stored;
    Step resumed;
    bool vipEnabled = true;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row, so it
// has to stay in the namespace of ResumeCase.
void PrintTo(const ResumeCase& c, std::ostream* out) {
    *out << static_cast<int>(c.stored) << " to " << static_cast<int>(c.resumed) << (c.vipEnabled ? "" : " without VIP");
}

// Inactive objects are searched too, so a room that is switched off is still found. An unknown id
// gives an empty reference, and the tests below use the result unchecked, so they must name a room
// the hotel has.
engine::Ref<Room> RoomOf(const std::string& id) {
    for (const auto& room :
         ServiceLocator<GameSession>::Get()->HotelObject()->AllInChildren<Room>(engine::Search::IncludeInactive)) {
        if (room->Id() == id) return room;
    }
    return {};
}

class TutorialResume : public TutorialGame, public testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResume, GoesOnFromTheStoredStep) {
    const ResumeCase& resume = GetParam();
    StoreStep(resume.stored);
    // With VIP on nothing is configured and the game's own default applies; only the other case
    // sends a setting.
    Start(resume.vipEnabled ? "{}" : R"({"isVipEnabled": 0})");
    EXPECT_EQ(CurrentStep(), resume.resumed);
    // a finished first play makes no arrow
    const engine::Ref<Tutorial> tutorial = engine::Scenes::Find<Tutorial>();
    ASSERT_TRUE(tutorial);
    // The arrow must exist for every resumed step but Complete, so one comparison covers both
    // presence and absence.
    EXPECT_EQ(static_cast<bool>(tutorial->GetObject().Find("TutorialArrow")), resume.resumed != Step::Complete);
    EXPECT_EQ(game->TakeStats().errors, 0);
}

// A step paired with itself can be taken up again; the others move forward. ServeCustomer,
// DirtyRoom, ClearRoom and CustomerServe2 all land on StorageUnlock, and CansUse on PoolUnlock.
// PaperUse leads to VipClient, but with VIP off that step is passed over as well and the game goes
// on at NewHotelShow. TowelUse has nothing after it to resume, so it ends in Complete.
INSTANTIATE_TEST_SUITE_P(
    EveryStoredStep, TutorialResume,
    testing::Values(
        ResumeCase{Step::FirstCustomer, Step::FirstCustomer}, ResumeCase{Step::ServeCustomer, Step::StorageUnlock},
        ResumeCase{Step::DirtyRoom, Step::StorageUnlock}, ResumeCase{Step::ClearRoom, Step::StorageUnlock},
        ResumeCase{Step::CustomerServe2, Step::StorageUnlock}, ResumeCase{Step::StorageUnlock, Step::StorageUnlock},
        ResumeCase{Step::PaperUse, Step::VipClient}, ResumeCase{Step::PaperUse, Step::NewHotelShow, false},
        ResumeCase{Step::VipClient, Step::VipClient}, ResumeCase{Step::VipClient, Step::NewHotelShow, false},
        ResumeCase{Step::NewHotelShow, Step::NewHotelShow}, ResumeCase{Step::VendingUnlock, Step::VendingUnlock},
        ResumeCase{Step::CansUse, Step::PoolUnlock}, ResumeCase{Step::PoolUnlock, Step::PoolUnlock},
        ResumeCase{Step::TowelUse, Step::Complete}, ResumeCase{Step::Complete, Step::Complete}));

// A fixture of its own, because these tests take no parameter and cannot join the parameterized
// suite.
class TutorialResumeRooms : public TutorialGame {};

TEST_F(TutorialResumeRooms, TheRoomToBuyWaitsForTheDirtyRoomStepAtTheStart) {
    Start();
    // The pad and the lock are checked apart: the room is neither for sale yet nor already given
    // away.
    EXPECT_FALSE(game->FindFirst("Zone_1.Room_02/Pad"));
    EXPECT_FALSE(RoomOf("Zone_1.Room_02")->IsUnlocked());
}

TEST_F(TutorialResumeRooms, ARoomOpenedOnResumingIsRecordedAndRented) {
    // This step lies beyond the one at which the player would buy the second room, so the start
    // has to open it unasked.
    StoreStep(Step::VendingUnlock);
    Start();
    ASSERT_TRUE(RoomOf("Zone_1.Room_02")->IsUnlocked());
    // Opening has to reach three places: the room itself, the saved record, and the list of
    // apartments that can be rented.
    EXPECT_TRUE(Session().Data().IsUnlockedItem("Zone_1.Room_02"));
    const auto rooms = Session().Hotel()->Rooms().As<Rooms>();
    const auto rented = [&] {
        return std::ranges::any_of(rooms->Apartments(),
                                   [](const auto& room) { return room->Id() == "Zone_1.Room_02"; });
    };
    EXPECT_TRUE(rented()) << "the reception may send guests there";

    Restart();
    // The room is looked up afresh, as the objects found before the restart belonged to the
    // earlier run.
    EXPECT_TRUE(RoomOf("Zone_1.Room_02")->IsUnlocked()) << "the save holds it";
    EXPECT_EQ(RoomOf("Zone_1.Room_02")->Upgrader()->Level(), 1) << "opened once, not again";
    EXPECT_EQ(game->TakeStats().errors, 0);
}

}  // namespace
}  // namespace tutorial
