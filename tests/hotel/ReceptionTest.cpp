/*
 * Runs a lobby in simulated time and checks how guests queue, get served, pay, sleep and leave.
 * Scene writes the hotel as text, Open builds it and waits for the first guest in the queue of
 * desk 1, and PlayerSteps moves the player in or out of the reception zone. A test then advances
 * the sandbox and reads room states, pile bills, the report log and the stored money. A serve
 * needs both a free receptionist and a free room, so the room count given to Open decides whether
 * anything happens beyond queueing.
 */
#include "HotelFixture.h"
#include "characters/staff/StaffBubble.h"
#include "core/storage/PreferenceStore.h"
#include "core/ui/Bubble.h"
#include "core/ui/Indicator.h"
#include "engine/physics/BoxCollider.h"
#include "hotel/reception/Concierge.h"
#include "hotel/reception/CustomerAtReception.h"
#include "hotel/reception/Reception.h"
#include "hotel/reception/ReceptionZone.h"

namespace {

using testing::ElementsAre;

/// A lobby with two desks a little apart, a pile, a hired-later receptionist of desk 2 and the player.
class ReceptionTest : public HotelFixture {
protected:
    // The pile's money is stored under a key that contains the reception's id and the hotel's id,
    // both as written in Scene. Changing either id there means changing this key too.
    static constexpr const char* kStoredKey = "MoneyOn_Lobby.Reception_Hotel_1";

    std::string Scene(int rooms, const std::string& tutorial = "{}") const {
        std::string scene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, reseption: Lobby, mainEntrance: Door, tutorialEntrance: Side}
children:
  Guests: {TestGuests: {}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: $tutorial}
  Door: {at: [0, 0, -30]}
  Side: {at: [20, 0, -30]}
  Lobby:
    Reception:
      id: Lobby.Reception
      zone: Zone
      stack: Pile
      positions: [{Id: Reception_1, transform: Desk_1}, {Id: Reception_2, transform: Desk_2}]
      concierges: [Staff_2]
    children:
      Zone: {ReceptionZone: {}}
      Pile: {at: [0, 0, 5], TestPile: {}}
      Desk_1: {at: [0, 0, 0]}
      Desk_2: {at: [10, 0, 0]}
      Staff_2: {active: false, Concierge: {id: Reception_2}}
  Rooms:
    TestRooms: {}
    children:
)";
        // 9 is the length of "$tutorial", so the whole placeholder is swapped for the given
        // fields.
        scene.replace(scene.find("$tutorial"), 9, tutorial);
        // The scene text ends with the children line of Rooms, so the rooms must be appended last
        // and with this exact indentation to nest under it. Room i stands at x = i; with 0 rooms
        // the list stays empty.
        for (int i = 1; i <= rooms; ++i)
            scene += fmt::format("      Room_{}: {{at: [{}, 0, 20], TestRoom: {{}}}}\n", i, i);
        return scene;
    }

    Reception& Open(int rooms, const std::string& tutorial = "{}") {
        hotel = &Build(Scene(rooms, tutorial));
        session.events.Listener.Add(&*hotel, [this](const IEvent& record) {
            if (const auto* at = record.As<CustomerAtReception>()) arrivals.push_back(at->Id());
        });
        reception = &*hotel->GetReception();
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // does not compile in a function that returns a reference.
        EXPECT_TRUE(sandbox.RunUntil([&] { return reception->Queue(ConciergeId::Reception_1).size() > 0; }, 2));
        return *reception;
    }
    /// The player steps into the reception zone.
    Concierge& PlayerSteps(bool in) {
        // The player is spawned on the first call and reused later, so stepping out and in again
        // moves the same concierge.
        if (!player) {
            engine::Object& body = sandbox.Spawn("Concierge: {id: Reception_1}\nBoxCollider: {}");
            player = &*body.Get<Concierge>();
            player->SetPlayer(true);
        }
        // The trigger handlers are called directly with the player's collider, so the result does
        // not depend on where the body stands or on a physics step.
        ReceptionZone& zone = *hotel->InChildren<ReceptionZone>();
        if (in) {
            zone.OnTriggerEnter(*player->Get<engine::Collider>());
        } else {
            zone.OnTriggerExit(*player->Get<engine::Collider>());
        }
        return *player;
    }
    TestRoom& Room(int i) { return *hotel->GetObject().Find(fmt::format("Rooms/Room_{}", i))->Get<TestRoom>(); }
    TestPile& Pile() { return *hotel->InChildren<TestPile>(); }
    TestGuests& Guests() { return *hotel->InChildren<TestGuests>(); }

    Hotel* hotel = nullptr;
    Reception* reception = nullptr;
    // Null until the first PlayerSteps call, so a test may read it only after that.
    Concierge* player = nullptr;
    std::vector<ConciergeId> arrivals;
};

TEST_F(ReceptionTest, AFreshQueueLeavesTheEntranceHalfASecondApartAndStandsTwoUnitsApart) {
    Open(0);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Guests().created == 10; }, 2));
    sandbox.Run(5);
    const auto& queue = reception->Queue(ConciergeId::Reception_1);
    ASSERT_EQ(queue.size(), 10u);
    // Start times are compared with the first guest's, which removes the time that passed before
    // the queue began to form.
    const float first = dynamic_cast<TestGuest*>(queue[0].Get())->goalTimes[0];
    for (int i = 0; i < 10; ++i) {
        const auto* guest = dynamic_cast<TestGuest*>(queue[i].Get());
        // Guest 3, for example, sets off 1.5 s after guest 0 and heads for x = -6. The tolerance
        // of one and a half frames is there because guests can only start on a frame.
        EXPECT_NEAR(guest->goalTimes[0] - first, 0.5f * static_cast<float>(i), Sandbox::kFrame * 1.5f);
        EXPECT_NEAR(guest->goals[0].x, -2.0f * static_cast<float>(i), 1e-4f);  // backwards along the desk's left
        EXPECT_EQ(Guests().starts[i], (engine::Vec3{0, 0, -30}));
    }
    // Ten guests are queued, but only the one at the head is announced as being at the reception.
    EXPECT_THAT(arrivals, ElementsAre(ConciergeId::Reception_1));
    EXPECT_THAT(session.reports.log, ElementsAre("alert"));
    EXPECT_TRUE(reception->IsCustomerAtReception());
}

// With no rooms at all, five seconds of a waiting player must leave the queue at its full ten and
// the pile without rent.
TEST_F(ReceptionTest, NobodyIsServedWithoutAFreeRoomHoweverManyReceptionistsWait) {
    Open(0);
    PlayerSteps(true);
    sandbox.Run(5);
    EXPECT_EQ(reception->Queue(ConciergeId::Reception_1).size(), 10u);
    EXPECT_EQ(Pile().bills.size(), 0u);
}

TEST_F(ReceptionTest, ThePlayerServesAGuestWhoPaysRentSleepsAndTips) {
    Open(1);
    PlayerSteps(true);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(1).state == "Reserved"; }, 2));
    sandbox.Run(1);
    EXPECT_THAT(Pile().bills, ElementsAre());  // the ring takes 1.5 s
    ASSERT_TRUE(sandbox.RunUntil([&] { return !Pile().bills.empty(); }, 2));
    EXPECT_THAT(Pile().bills, ElementsAre(30));
    // The stored sum already matches the pile at the moment the rent shows up, so money lying
    // there is not lost if play ends now.
    EXPECT_EQ(PreferenceStore::GetFloat(kStoredKey, -1), 30);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Guests().released == 1; }, 15));
    // The room is reserved when the serve starts, busy while the guest sleeps and dirty once the
    // guest is done with it.
    EXPECT_THAT(Room(1).history, ElementsAre("Reserved", "Busy", "Dirty"));
    EXPECT_THAT(session.reports.log,
                ElementsAre("alert", "served by player", "complete Reception_1 player true rooms left false", "alert",
                            "left room"));
    const auto bills = hotel->AllInChildren<TestBill>();  // the rent's, then the tips'
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[1]->worth, 4);
    EXPECT_EQ(bills[1]->source, MoneySources::Tips);
    EXPECT_TRUE(bills[1]->dropped);
    // The queue moved up and was topped up from the main entrance.
    EXPECT_EQ(reception->Queue(ConciergeId::Reception_1).size(), 10u);
    // Ten guests filled the queue at first, and one more replaced the guest who was served.
    EXPECT_EQ(Guests().created, 11);
}

TEST_F(ReceptionTest, AGuestBeingServedIsServedAfterThePlayerLeaves) {
    Open(1);
    PlayerSteps(true);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(1).state == "Reserved"; }, 2));
    // Leaving after the room is reserved takes the player off the list of receptionists but does
    // not cancel the serve, so the rent still arrives.
    PlayerSteps(false);
    EXPECT_EQ(reception->Concierges().size(), 1u);  // the staff receptionist, not yet hired
    ASSERT_TRUE(sandbox.RunUntil([&] { return !Pile().bills.empty(); }, 3));
    // With no receptionist at work the desk counts as the player's.
    EXPECT_EQ(session.reports.log[1], "served by player");
}

TEST_F(ReceptionTest, AStaffReceptionistOfTheSameDeskIsChosenBeforeThePlayer) {
    Open(1);
    // Staff_2 starts inactive in the scene; hiring it by its id switches it on and gives it a
    // bubble.
    reception->AddConcierge(ConciergeId::Reception_2);
    Concierge& staff = *hotel->GetObject().Find("Lobby/Staff_2")->Get<Concierge>();
    EXPECT_TRUE(staff.GetObject().IsActive());
    ASSERT_TRUE(staff.GetBubble());
    EXPECT_EQ(staff.GetBubble()->GetObject().LocalPosition(), StaffBubble::kOffset);
    // Initializing a second time must not add another bubble. Inactive ones are counted too, as a
    // hidden duplicate would otherwise go unnoticed.
    staff.Initialize({});
    EXPECT_EQ(staff.GetObject().AllInChildren<Bubble>(engine::Search::IncludeInactive).size(), 1u);

    PlayerSteps(true);
    // Both receptionists are free at this point, so the answer shows the preference for staff. The
    // checks below confirm that the serve really went to the staff member and left the player
    // free.
    EXPECT_EQ(reception->GetFreeConcierge(), engine::Ref<Concierge>(staff));
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(1).state == "Reserved"; }, 3));
    EXPECT_FALSE(staff.IsFree());
    EXPECT_TRUE(player->IsFree());
}

TEST_F(ReceptionTest, TwoFreeReceptionistsAndTwoFreeRoomsStartServesOnConsecutiveFrames) {
    Open(2);
    reception->AddConcierge(ConciergeId::Reception_2);
    PlayerSteps(true);
    sandbox.RunFrames(1);
    EXPECT_EQ(Room(1).state, "Reserved");  // one serve a frame
    EXPECT_EQ(Room(2).state, "Free");
    sandbox.RunFrames(1);
    EXPECT_EQ(Room(2).state, "Reserved");
    // Each of the two serves has taken one receptionist, so none is left to give.
    EXPECT_FALSE(reception->GetFreeConcierge());
}

TEST_F(ReceptionTest, StoredPileMoneyIsLaidBackOrDroppedBelowOne) {
    struct Case {
        float stored;
        std::vector<float> bills;
        float after;
    };
    for (const Case& c : {Case{0.5f, {}, 0}, Case{250, {100, 100, 50}, 250}}) {
        SCOPED_TRACE(c.stored);
        // The value must be stored before Open, since the reception reads it while the hotel
        // starts up. A stored 0.5 lays no bill and is reset to 0, while 250 comes back as 100, 100
        // and 50 and stays stored.
        PreferenceStore::SetFloat(kStoredKey, c.stored);
        Open(0);
        EXPECT_EQ(Pile().bills, c.bills);
        EXPECT_EQ(Pile().placement, MoneySources::Reception);
        EXPECT_EQ(PreferenceStore::GetFloat(kStoredKey, -1), c.after);
        // The hotel is destroyed so that the next row starts with a new one, which reads the
        // stored money afresh.
        hotel->GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

TEST_F(ReceptionTest, TheTutorialsFirstGuestComesAloneFromTheSideAndTheQueueGrowsAfterIt) {
    Open(1, "{firstCustomer: true}");
    sandbox.Run(1);
    // After a further second there is still one guest, where an ordinary opening would already
    // have sent more at half-second intervals.
    EXPECT_EQ(Guests().created, 1);
    EXPECT_EQ(Guests().starts[0], (engine::Vec3{20, 0, -30}));
    PlayerSteps(true);
    ASSERT_TRUE(sandbox.RunUntil([&] { return Room(1).state == "Reserved"; }, 2));
    EXPECT_EQ(dynamic_cast<TestGuest*>(&*hotel->GetObject().Find("Guest_1")->Get<TestGuest>())->topSpeed, 8);
    auto& tutorial = *hotel->InChildren<TestTutorial>();
    // The test moves the tutorial on by hand: the flag that kept the queue to one guest is cleared
    // and the serving step begins. The busy time read below belongs to that step.
    tutorial.firstCustomer = false;
    tutorial.serveCustomer = true;
    EXPECT_EQ(reception->GetBusyTime(), 2.8f);
    // Eleven is the tutorial's guest plus a full queue of ten, and those ten use the main
    // entrance.
    ASSERT_TRUE(sandbox.RunUntil([&] { return Guests().created == 11; }, 8));
    EXPECT_EQ(reception->Queue(ConciergeId::Reception_1).size(), 10u);
    EXPECT_EQ(Guests().starts[1], (engine::Vec3{0, 0, -30}));
}

TEST_F(ReceptionTest, AVipWaitsForARoomToTurnFreeOrDirtyAndPausesServing) {
    Open(1);
    // The only room is made busy before the player arrives, so neither the queue nor the VIP can
    // get it yet.
    Room(1).Set("Busy");
    PlayerSteps(true);
    bool seated = false;
    const TestGuest& vip = engine::Object::Create("Vip").Add<TestGuest>();
    engine::Task<> routing = reception->SendVipCustomer(engine::Ref<ICustomer>(const_cast<TestGuest&>(vip)),
                                                        [&](engine::Ref<ICustomer>) { seated = true; });
    sandbox.Run(1);
    EXPECT_TRUE(routing.IsRunning());
    Room(1).Set("Dirty");
    // Routing ends as soon as a room has been found for the VIP; the callback that sets seated may
    // come much later, hence the longer limit below.
    ASSERT_TRUE(sandbox.RunUntil([&] { return !routing.IsRunning(); }, 1));
    ASSERT_TRUE(sandbox.RunUntil([&] { return seated; }, 12));
    // The first two states are set by the test. The dirty room is then freed and reserved once,
    // for the VIP, although a queue and a free player were waiting for it too.
    EXPECT_THAT(Room(1).history, ElementsAre("Busy", "Dirty", "Free", "Reserved", "Busy", "Dirty"));
    EXPECT_TRUE(Pile().bills.empty());  // no rent for the VIP
}

}  // namespace
