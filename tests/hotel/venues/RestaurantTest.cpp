/*
 * Follows restaurant guests from being sent in, through ordering and eating, to the money left on
 * the table, and checks how waiters and the queue share the work. The fixture opens the venues,
 * the tests send guests to the restaurant, and the table states show how far each visit has come.
 * A table moves from ClientWaiting to ClientEating once its plates are brought, and is Empty again
 * after the meal. Stored money is spread over the tables as the venues open, so it has to be
 * written before that.
 */
#include "hotel/venues/VenuesFixture.h"

namespace {

using TableState = RestaurantTable::TableState;

class RestaurantTest : public VenuesFixture {
protected:
    engine::Object& Find(const char* name) { return *Dining().GetObject().Find(name); }
    int Plates(const RestaurantTable::Order& order) {
        int plates = 0;
        for (const auto& [dish, amount] : order) plates += amount;
        return plates;
    }
};

TEST_F(RestaurantTest, AGuestSitsOrdersAndPaysForEveryPlateTheWaiterBrings) {
    OpenVenues();
    ASSERT_TRUE(Dining().Station()->Waiter()) << "the waiter is hired as the hotel opens";
    ASSERT_TRUE(Dining().HasSparePlaces());
    Customer& guest = Guest({8, 0, 10});
    Dining().SendCustomerToRestaurant(guest);
    RestaurantTable& table = *Dining().Tables().front();
    ASSERT_TRUE(sandbox.RunUntil([&] { return table.CurrentState() == TableState::ClientWaiting; }, 20));
    ASSERT_TRUE(table.Bubble());
    // The order is copied now because the holder reports what is still missing, which shrinks as
    // the waiter delivers; the reward is checked against the full order.
    const auto order = table.PlatesHolder()->GetItemsLeft();
    const int plates = Plates(order);
    // The bubble has a line for each kind of dish, not for each plate: two steaks and one salad
    // make two lines.
    EXPECT_EQ(table.Bubble()->Lines().size(), order.size());
    ASSERT_TRUE(sandbox.RunUntil([&] { return table.CurrentState() == TableState::ClientEating; }, 60))
        << "the waiter brings every plate by itself";
    EXPECT_TRUE(sandbox.RunUntil([&] { return table.CurrentState() == TableState::Empty; }, 3));
    EXPECT_FLOAT_EQ(Laid(), 10.0f * static_cast<float>(plates)) << "a reward for every plate, on the table's pile";
}

TEST_F(RestaurantTest, AnOrderHasOneOrBothDishesOfOneOrTwoPlatesEach) {
    OpenVenues();
    // Orders vary from call to call, so many are drawn to check the limits on more than one
    // outcome.
    for (int i = 0; i < 40; ++i) {
        const auto order = Dining().GetOrder();
        EXPECT_GE(order.size(), 1u);
        EXPECT_LE(order.size(), 2u);
        for (const auto& [dish, amount] : order) {
            EXPECT_TRUE(dish == TransferableItemType::DishSteak || dish == TransferableItemType::DishSalad);
            EXPECT_GE(amount, 1);
            EXPECT_LE(amount, 2);
        }
    }
}

TEST_F(RestaurantTest, MoneyCreditedWhileAwayIsSpreadOverTheTables) {
    struct Case {
        float restaurant;
        std::vector<float> tables;
        std::vector<float> after;
    };
    // The restaurant's figure is a total that includes the tables. A total of 10 over four empty
    // tables gives shares of 10 / 4 rounded up, so 3, 3, 3 and the last 1. With 7 against tables
    // of 2 and 3, only the extra 2 is spread, one each, making 3 and 4. With 4 against the same
    // tables the total is the smaller, so the tables are laid out afresh as 1 each.
    const std::vector<Case> cases = {
        {10, {0, 0, 0, 0}, {3, 3, 3, 1}}, {5, {0, 0, 0, 0}, {2, 2, 1, 0}},       {4, {2, 3, 0, 0}, {1, 1, 1, 1}},
        {7, {2, 3, 0, 0}, {3, 4, 0, 0}},  {2.6f, {0.6f, 0, 0, 0}, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        BaseObject::SetStoredMoney("Restaurant", "Hotel_1", c.restaurant);
        for (std::size_t i = 0; i < c.tables.size(); ++i) {
            // Table ids count from 1, while the case lists count from 0.
            BaseObject::SetStoredMoney(fmt::format("Restaurant.Table_{}", i + 1), "Hotel_1", c.tables[i]);
        }
        OpenVenues();
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_FLOAT_EQ(BaseObject::GetStoredMoney(fmt::format("Restaurant.Table_{}", i + 1), "Hotel_1"),
                            c.after[i])
                << "restaurant " << c.restaurant << ", table " << i + 1;
        }
    }
}

TEST_F(RestaurantTest, TheWaiterDropsATableOnceItsGuestEats) {
    OpenVenues();
    Waiter& waiter = *Dining().Station()->Waiter();
    Dining().SendCustomerToRestaurant(Guest({8, 0, 10}));
    RestaurantTable& table = *Dining().Tables().front();
    ASSERT_TRUE(sandbox.RunUntil([&] { return table.CurrentState() == TableState::ClientWaiting; }, 20));
    EXPECT_EQ(waiter.Targets().size(), 1u);
    ASSERT_TRUE(sandbox.RunUntil([&] { return table.CurrentState() == TableState::ClientEating; }, 60));
    EXPECT_TRUE(waiter.Targets().empty());
}

TEST_F(RestaurantTest, WithEveryTableTakenGuestsQueueAndMoveUp) {
    LoadVenues(false, true);
    OpenVenues();
    std::vector<Customer*> guests;
    // Four guests take the four tables, which leaves guests[4] at the head of the queue and
    // guests[5] behind.
    for (int i = 0; i < 6; ++i) {
        guests.push_back(&Guest({8, 0, 10}));
        Dining().SendCustomerToRestaurant(*guests.back());
        sandbox.RunFrames(2);
    }
    ASSERT_TRUE(
        sandbox.RunUntil([&] { return Dining().Tables().back()->CurrentState() == TableState::ClientWaiting; }, 30));
    EXPECT_EQ(Dining().Queue().size(), 2u);
    // No table is free here, so spare places must include those in the queue.
    EXPECT_TRUE(Dining().HasSparePlaces());
    RestaurantTable& first = *Dining().Tables().front();
    // Setting the state by hand frees the table without waiting for a meal. The head of the queue
    // is called within the same call, since the next line finds one guest left without running a
    // frame.
    first.SetState(TableState::ClientFinished);
    ASSERT_EQ(Dining().Queue().size(), 1u);
    EXPECT_EQ(Dining().Queue().front().Get(), guests[5]);
    EXPECT_TRUE(sandbox.RunUntil([&] { return first.CurrentState() == TableState::ClientWaiting; }, 30))
        << "the head of the queue takes the table";
    // The last guest has to walk up to the first queue point, so the position is awaited, with
    // some tolerance for where the walk ends.
    EXPECT_TRUE(
        sandbox.RunUntil([&] { return glm::distance(guests[5]->Position(), Find("Queue/Q1").Position()) < 0.6f; }, 10));
}

}  // namespace

namespace {

class FirstWaiterTest : public RestaurantTest {
protected:
    // Stands in for a purchase: the waiter is made at the station's wait point and the purchase
    // event is sent by hand. Initialize comes before the event, because listeners give the waiter
    // its tables as soon as they hear of it.
    Waiter& Announce() {
        WaiterBase& station = *Dining().Station();
        Waiter& made = engine::Template("Waiter").Instantiate<Waiter>(
            {.parent = &station.GetObject(), .position = station.WaitPoint()->Position()});
        made.Initialize(1, 8, 3, station.WaitPoint(), nullptr, station.FoodShelves(), station.Bin());
        session.events.Emit(BuyWaiterEvent(made));
        return made;
    }
};

TEST_F(FirstWaiterTest, OnlyTheFirstWaiterAnnouncedAfterTheLoadTakesTheTablesAlreadyWaiting) {
    LoadVenues(false, true);
    OpenVenues();
    Dining().SendCustomerToRestaurant(Guest({8, 0, 10}));
    Dining().SendCustomerToRestaurant(Guest({8, 0, 10}));
    // Both guests must be seated and waiting first; a table whose guest is still on the way would
    // not count among those the first waiter takes over.
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            return std::ranges::count_if(Dining().Tables(), [](const auto& table) {
                       return table->CurrentState() == RestaurantTable::TableState::ClientWaiting;
                   }) == 2;
        },
        20));
    // Targets are read right after the event, with no frames in between. The first waiter gets
    // both tables; the second gets none, although the same two guests are still waiting.
    EXPECT_EQ(Announce().Targets().size(), 2u);
    EXPECT_TRUE(Announce().Targets().empty());
}

}  // namespace
