/*
 * Plays the pool and the fire zone from a guest's arrival to a cleaned place, and checks what is
 * paid, saved and announced on the way. Saved counts and place states go into PreferenceStore
 * before OpenVenues, because the hotel restores from them as it opens. The sandbox then runs until
 * a condition holds or its seconds run out. A guest takes an item from the shelf, settles on a
 * place and leaves it dirty, and the player or the attendant frees it by cleaning its zones. A
 * second fixture also listens to the supply events that the racks send.
 */
#include "hotel/rooms/RoomEvents.h"
#include "hotel/supply/OnSupplyItemStateChanged.h"
#include "hotel/venues/VenuesFixture.h"

namespace {

class RestingVenuesTest : public VenuesFixture {
protected:
    /// The guest takes its item, pays and settles on the first place.
    void Settle(RestingRoomController& venue, Customer& guest) {
        // A place that is no longer free has been given to a guest already, so a test that sent
        // its guest earlier can call this without sending it twice.
        if (Place(venue, 0).CurrentState() == ApartmentState::Free) {
            // A failed ASSERT returns from this helper alone and the calling test goes on; it also
            // obliges the helper to return void.
            ASSERT_TRUE(venue.CanSendCustomer());
            venue.SendCustomerToPool(guest);
        }
        ASSERT_TRUE(sandbox.RunUntil([&] { return Place(venue, 0).CurrentState() == ApartmentState::Busy; }, 60));
    }
    // Stands the player on each cleaning zone in turn, for up to 5 seconds, until that zone is
    // ready. EXPECT lets the remaining zones be tried after one fails.
    void CleanByHand(RestPlaceBase& place) {
        for (const auto& spot : place.GetCleaningZones()) {
            StandAt(Player(), spot->Position());
            EXPECT_TRUE(sandbox.RunUntil([&] { return spot->IsReady(); }, 5));
        }
        WalkAway(Player());
    }
};

TEST_F(RestingVenuesTest, AGuestTakesATowelPaysLiesDownAndLeavesTheSunbedForThePlayerToClean) {
    // Reloads the data with the cleaner priced at 500 instead of 0, so no attendant is hired and
    // the dirt is left for the player. It must come before OpenVenues, which builds the hotel over
    // the loaded data.
    LoadVenues(true, false);
    PreferenceStore::SetInt(ShelfKey("Pool"), 2);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    ASSERT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 2; }, 2)) << "the rack is restored";
    // The 12, 1 and 2 below are poolUseReward, sunbedUseDuration and towelsForOneTowel in the
    // fixture's asset; change them together.
    EXPECT_EQ(pool.Reward(), 12);
    EXPECT_FLOAT_EQ(pool.UseDuration(), 1);
    EXPECT_EQ(pool.Shelf()->ItemsGeneratedByOneItem(), 2);
    Customer& guest = Guest({-12, 0, 30});
    pool.SendCustomerToPool(guest);
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            // The holder is looked up afresh on each check and tested before use, as the lookup
            // can come back empty.
            const auto hands = guest.InChildren<PoolCustomerHolder>();
            return hands && hands->CurrentBoxesCount() == 1;
        },
        60));
    EXPECT_EQ(guest.InChildren<PoolCustomerHolder>()->CurrentItems().front()->ItemType,
              TransferableItemType::TowelSingle)
        << "a single towel comes off the stack";
    Settle(pool, guest);
    // Two towels less the one taken leave 1, and the saved count must follow the shelf down.
    EXPECT_EQ(pool.Shelf()->CurrentBoxesCount(), 1);
    EXPECT_EQ(PreferenceStore::GetInt(ShelfKey("Pool")), 1);
    EXPECT_FLOAT_EQ(Laid(), 12) << "paid once, at the pay point";
    RestPlaceBase& sunbed = Place(pool, 0);
    // Use lasts 1 second, so 3 seconds leave room for the guest to get up.
    ASSERT_TRUE(sandbox.RunUntil([&] { return sunbed.CurrentState() == ApartmentState::Dirty; }, 3));
    EXPECT_EQ(PreferenceStore::GetInt(PlaceKey("Pool.Sunbed_1")), 1);
    // Forgets what was reported up to now, so that the list checked below holds just what the
    // cleaning freed.
    progress->freed.clear();
    CleanByHand(sunbed);
    EXPECT_EQ(sunbed.CurrentState(), ApartmentState::Free);
    EXPECT_EQ(progress->freed, std::vector<std::string>{"? player true"});
    EXPECT_EQ(PreferenceStore::GetInt(PlaceKey("Pool.Sunbed_1")), 0);
}

TEST_F(RestingVenuesTest, TheFireZoneWarmsAGuestWithALogAtItsOwnRates) {
    PreferenceStore::SetInt(ShelfKey("FireZone"), 1);
    OpenVenues();
    RestingRoomController& fire = Venue("FireZone");
    // The fire zone has its own 9 and 1 in the asset, where the pool has 12 and 2; reading the
    // pool's values would fail here.
    EXPECT_EQ(fire.Reward(), 9);
    EXPECT_EQ(fire.Shelf()->ItemsGeneratedByOneItem(), 1);
    ASSERT_TRUE(sandbox.RunUntil([&] { return fire.Shelf()->CurrentBoxesCount() == 1; }, 2));
    Settle(fire, Guest({30, 0, -8}));
    EXPECT_FLOAT_EQ(Laid(), 9);
    EXPECT_TRUE(fire.GetObject().Find("Rack/Empty")->IsActive()) << "the last log taken shows the empty sign";
}

TEST_F(RestingVenuesTest, AGuestQueuesWhenEveryItemOnTheShelfIsPromised) {
    PreferenceStore::SetInt(ShelfKey("Pool"), 1);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    ASSERT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 1; }, 2));
    pool.SendCustomerToPool(Guest({-12, 0, 30}));
    // No frame runs between the two calls, so the towel is still on the rack: 1 on the shelf less
    // 1 promised leaves 0 for the second guest. Sunbed_2 costs 0 and is open, so places are not
    // what runs short.
    pool.SendCustomerToPool(Guest({-12, 0, 30}));
    EXPECT_EQ(pool.Queue().size(), 1u) << "a free sunbed is left, but the one towel is promised";
}

TEST_F(RestingVenuesTest, ASavedCountBeyondTheRackFillsItAndNoMore) {
    PreferenceStore::SetInt(ShelfKey("Pool"), 9);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    EXPECT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 5; }, 2));
    // The wait above would also end on a count passing through 5 on its way to 9; the extra frames
    // give a surplus time to show.
    sandbox.RunFrames(3);
    EXPECT_EQ(pool.Shelf()->CurrentBoxesCount(), 5);
}

TEST_F(RestingVenuesTest, TheAttendantCleansASunbedByItselfAtItsOwnRate) {
    PreferenceStore::SetInt(ShelfKey("Pool"), 1);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    PoolCleaner& cleaner = *pool.GetObject().Find("Pool.Cleaner")->Get<PoolCleanerBase>()->Cleaner();
    // This is serveTime from the asset's poolCleanerUpgradeData. The attendant is there because
    // the fixture's default load prices it at 0.
    EXPECT_FLOAT_EQ(cleaner.CleaningSpeed(), 2);
    ASSERT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 1; }, 2));
    Settle(pool, Guest({-12, 0, 30}));
    RestPlaceBase& sunbed = Place(pool, 0);
    ASSERT_TRUE(sandbox.RunUntil([&] { return sunbed.CurrentState() == ApartmentState::Dirty; }, 3));
    // The attendant's targets are single cleaning zones, not whole sunbeds.
    EXPECT_EQ(cleaner.Targets().size(), sunbed.GetCleaningZones().size());
    EXPECT_TRUE(sandbox.RunUntil([&] { return sunbed.CurrentState() == ApartmentState::Free; }, 30));
    EXPECT_TRUE(cleaner.Targets().empty());
    // The state may change a little after the last target is gone, so it gets 2 seconds of its
    // own.
    EXPECT_TRUE(sandbox.RunUntil([&] { return cleaner.CurrentState() == PoolCleaner::State::Wait; }, 2));
}

// The attendant restored with the hotel is announced before the saved dirt comes back: the dirt reaches it all the
// same, once.
TEST_F(RestingVenuesTest, ASunbedSavedDirtyGoesToTheAttendantHiredBeforeIt) {
    // A saved 1 means dirty. Sunbed_2 is the place at index 1.
    PreferenceStore::SetInt(PlaceKey("Pool.Sunbed_2"), 1);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    PoolCleaner& cleaner = *pool.GetObject().Find("Pool.Cleaner")->Get<PoolCleanerBase>()->Cleaner();
    RestPlaceBase& sunbed = Place(pool, 1);
    EXPECT_EQ(sunbed.CurrentState(), ApartmentState::Dirty);
    // Equal sizes also rule out a double delivery, which would list the zones twice.
    EXPECT_EQ(cleaner.Targets().size(), sunbed.GetCleaningZones().size());
    EXPECT_TRUE(sandbox.RunUntil([&] { return sunbed.CurrentState() == ApartmentState::Free; }, 30));
}

}  // namespace

namespace {

/// What suppliers heard of, in order, with the holder's name.
class SupplyEars : public engine::Behaviour {
public:
    void Hear(const IEvent& record) {
        // The listener receives other events too; the cast gives null for those and they are
        // skipped.
        if (const auto* supply = record.As<OnSupplyItemStateChanged>()) {
            heard.push_back(
                fmt::format("{} {}", supply->holder->GetObject().Name(), engine::EnumName(supply->itemState)));
        }
    }
    std::vector<std::string> heard;
};

class RackSupplyTest : public RestingVenuesTest {
protected:
    // Listening starts in the constructor, before a test opens the hotel, because opening already
    // sends supply events.
    RackSupplyTest() : ears(engine::Object::Create("Ears").Add<SupplyEars>()) {
        session.events.Listener.Add(&ears, &SupplyEars::Hear);
    }
    SupplyEars& ears;
    // Has to stay below ears: members are initialised in order of declaration, and this reference
    // is bound through it.
    std::vector<std::string>& supplies = ears.heard;
};

TEST_F(RackSupplyTest, SuppliersHearOfARackThatRunsOut) {
    PreferenceStore::SetInt(ShelfKey("Pool"), 1);
    OpenVenues();
    RestingRoomController& pool = Venue("Pool");
    ASSERT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 1; }, 2));
    EXPECT_EQ(supplies, std::vector<std::string>{"Rack Empty"})
        << "the pool's rack comes back as it was saved, the fire "
           "zone's, never stocked, asks at once";
    // Both racks are named Rack, so a record does not tell them apart; after clearing, the next
    // one comes from the pool's last towel.
    supplies.clear();
    progress->zoneStates.clear();
    pool.SendCustomerToPool(Guest({-12, 0, 30}));
    ASSERT_TRUE(sandbox.RunUntil([&] { return pool.Shelf()->CurrentBoxesCount() == 0; }, 60));
    EXPECT_EQ(supplies, std::vector<std::string>{"Rack Empty"});
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(progress->zoneStates.empty());
    EXPECT_TRUE(progress->zoneStates.front().isSpecial && progress->zoneStates.front().isAlertActive);
    const auto needs = pool.Shelf()->GetItemsToFill();
    // A towel gives 2 singles, so 2 towels make 4 for the 5 places, while a third would make 6 and
    // overfill the rack.
    EXPECT_EQ(needs.at(TransferableItemType::Towel), 2) << "5 places, each towel bringing 2 more";
}

}  // namespace
