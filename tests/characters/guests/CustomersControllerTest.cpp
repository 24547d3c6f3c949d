/*
 * Drives the CustomersController through a guest's stay: filling the duty list, sending the guest
 * to venues, filing it under a hall and walking it out. ReleaseCustomerFromDuty takes duties from
 * the front of the list until an open venue whose chance succeeds accepts the guest; when the list
 * runs out, the guest leaves and is destroyed. Toilets and vending are reached through the guest's
 * hall, which the controller learns from ServeCustomerCompleteEvent, so a guest must be served
 * before it can visit them. The fixture's fakes note who was sent.
 */
#include "characters/guests/GuestsFixture.h"

namespace {

using Duty = CustomersController::CustomerDuty;

TEST_F(GuestsTest, AStayHoldsEveryVenueOnceInARandomOrderAndBarGuestsHaveNone) {
    std::set<std::vector<Duty>> orders;
    for (int i = 0; i < 20; ++i) {
        // A copy, so sorting it for the check below leaves the guest's own order alone. The
        // expected list follows the enum's order of values.
        std::vector<Duty> duties = NewGuest().CustomerDutySequecne();
        orders.insert(duties);
        std::ranges::sort(duties);
        EXPECT_EQ(duties, (std::vector{Duty::Toilet, Duty::Restaurant, Duty::Vending, Duty::Pool, Duty::Fireplace}));
    }
    EXPECT_GT(orders.size(), 1u);
    EXPECT_TRUE(NewGuest(false).CustomerDutySequecne().empty());
    Customer& vip = NewVip();
    EXPECT_TRUE(vip.IsVip());
    EXPECT_TRUE(vip.CustomerDutySequecne().empty());
}

TEST_F(GuestsTest, EachDutyGoesToItsOwnVenueWhenTheChanceIsOne) {
    BuildVenues();
    SetChances(1);
    struct Case {
        Duty duty;
        std::vector<engine::Ref<Customer>>* takers;
    };
    for (const Case& each : {Case{Duty::Toilet, &toilets.taken}, Case{Duty::Vending, &vending.taken},
                             Case{Duty::Restaurant, &restaurant.taken}, Case{Duty::Pool, &pool.taken},
                             Case{Duty::Fireplace, &firezone.taken}}) {
        Customer& guest = NewGuest();
        Serve(guest);
        // RoomRent is passed over, the duty under test is taken, and Toilet stays. In the Toilet
        // case one of the two equal entries must remain.
        guest.CustomerDutySequecne() = {Duty::RoomRent, each.duty, Duty::Toilet};
        controller->ReleaseCustomerFromDuty(guest, Duty::RoomRent);
        ASSERT_FALSE(each.takers->empty()) << engine::EnumName(each.duty);
        EXPECT_EQ(each.takers->back(), &guest) << engine::EnumName(each.duty);
        EXPECT_EQ(guest.CustomerDutySequecne(), std::vector{Duty::Toilet}) << "the rest is left for later";
    }
    // Pool and fire zone share one interface and one send method, so a mix-up would show as a
    // second guest here.
    EXPECT_EQ(pool.taken.size(), 1u) << "the fire zone's guests are its own";
}

TEST_F(GuestsTest, ADutyThatFailsItsChanceIsDroppedAndAClosedVenueCostsNoDraw) {
    BuildVenues();
    SetChances(0);
    session->remote.customerWantPoolPossibility = 1;
    firezone.open = false;
    Customer& guest = NewGuest();
    Serve(guest);
    // Toilet fails its chance of 0, the fire zone is closed, Pool accepts with 1, and Restaurant
    // is not reached.
    guest.CustomerDutySequecne() = {Duty::Toilet, Duty::Fireplace, Duty::Pool, Duty::Restaurant};
    controller->ReleaseCustomerFromDuty(guest, Duty::RoomRent);
    EXPECT_EQ(pool.taken.size(), 1u);
    EXPECT_EQ(guest.CustomerDutySequecne(), std::vector{Duty::Restaurant});

    session->remote.customerWantRestaurantPossibility = 1;
    restaurant.open = false;
    // Pool is named below as the finished duty and is still in this list, and the guest is sent
    // there again.
    guest.CustomerDutySequecne() = {Duty::Fireplace, Duty::Restaurant, Duty::Pool};
    // The seed makes draws countable. The value read after the release is the second of the
    // sequence if the release drew exactly once, so the same seed is replayed with one value
    // thrown away to compare.
    engine::Random::Seed(7);
    controller->ReleaseCustomerFromDuty(guest, Duty::Pool);
    const float after = engine::Random::Value();
    engine::Random::Seed(7);
    engine::Random::Value();
    EXPECT_EQ(after, engine::Random::Value()) << "one draw, for the open pool only";
    EXPECT_EQ(pool.taken.size(), 2u);
    EXPECT_TRUE(toilets.taken.empty()) << "the failed toilet wish is gone for the stay";
}

TEST_F(GuestsTest, AGuestWithNothingLeftToDoWalksOutAndIsRemoved) {
    struct Case {
        const char* what;
        bool venues;
        bool vip;
    };
    for (const Case& each : {Case{"no venue built", false, false}, Case{"a VIP guest", true, true}}) {
        // Venues stay once built, so the case without them has to run first.
        if (each.venues) BuildVenues();
        SetChances(1);
        Customer& guest = each.vip ? NewVip() : NewGuest();
        // Turns null when the guest is destroyed, which is how the test sees the removal.
        engine::Ref<Customer> kept = guest;
        controller->ReleaseCustomerFromDuty(guest, Duty::RoomRent);
        EXPECT_TRUE(toilets.taken.empty() && pool.taken.empty() && restaurant.taken.empty()) << each.what;
        ASSERT_TRUE(sandbox.RunUntil([&] { return !kept; }, 1)) << each.what;
    }
}

TEST_F(GuestsTest, ALeavingGuestHeadsForTheMainEntranceAndIsRemovedOnce) {
    Customer& guest = NewGuest(false);
    FakeMovement& walker = *guest.GetObject().Get<FakeMovement>();
    engine::Ref<Customer> kept = guest;
    controller->ReleaseCustomer(guest);
    EXPECT_EQ(walker.destinations.back(), hotel->entrance);
    guest.GetObject().Destroy();
    ASSERT_TRUE(sandbox.RunUntil([&] { return !kept; }, 1)) << "gone on the way, and not destroyed again";
}

TEST_F(GuestsTest, ServedGuestsAreFiledUnderTheirHallUntilTheyLeave) {
    BuildVenues();
    FakeHallway& otherHall = hotel->GetObject().Add<FakeHallway>();
    Customer& first = NewGuest();
    Customer& second = NewGuest();
    Customer& unserved = NewGuest();
    Serve(first);
    FakeRoom otherRoom{&otherHall};
    session->bus.Emit(ServeCustomerCompleteEvent(ConciergeId::Reception_2, second, &otherRoom, false, false));
    EXPECT_EQ(controller->GetHallwayForCustomer(first), hallway);
    EXPECT_EQ(controller->GetHallwayForCustomer(second), &otherHall);
    EXPECT_EQ(controller->GetHallwayForCustomer(unserved), nullptr);

    SetChances(1);
    unserved.CustomerDutySequecne() = {Duty::Toilet, Duty::Vending};
    controller->ReleaseCustomerFromDuty(unserved, Duty::RoomRent);
    EXPECT_TRUE(toilets.taken.empty() && vending.taken.empty()) << "no hall, no cabins";

    controller->ReleaseCustomer(first);
    EXPECT_EQ(controller->GetHallwayForCustomer(first), nullptr);

    // Ends the listening but not the making of guests: a late one can still be created, yet
    // serving it no longer files it.
    controller->Deinitialize();
    Customer& late = NewGuest();
    Serve(late);
    EXPECT_EQ(controller->GetHallwayForCustomer(late), nullptr) << "no longer listening";
}

TEST_F(GuestsTest, OnlyAGuestWhoseTimingIsTwoSpeaksAsItLeaves) {
    MakeCamera();
    std::map<int, int> spoken;
    for (int i = 0; i < 40; ++i) {
        Customer& guest = NewGuest(false);
        controller->ReleaseCustomer(guest);
        spoken[guest.BubbleTiming()] += Talk(guest).GetObject().IsActiveSelf();
    }
    EXPECT_GT(spoken[2], 0);
    EXPECT_EQ(spoken[-1] + spoken[0] + spoken[1], 0);
}

TEST_F(GuestsTest, AGuestTemplateThatCannotBeReadMakesNoGuest) {
    // Test/Guest can be read, yet the unreadable entry beside it leaves the creation without a
    // guest.
    CustomersController& broken = *sandbox.Spawn("CustomersController: {customerReferences: [Test/Guest, Test/Broken]}")
                                       .Get<CustomersController>();
    broken.Initialize(*session);
    ExpectError("A guest template could not be read");
    engine::Task<engine::Ref<Customer>> creation = broken.CreateCustomer(nullptr, {}, true);
    ASSERT_TRUE(sandbox.RunUntil([&] { return !creation.IsRunning(); }, 1));
    EXPECT_FALSE(creation.await_resume());
}

}  // namespace
