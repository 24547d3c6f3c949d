/*
 * Checks how a waiter chooses between waiting, collecting, serving and throwing, and that the
 * shipped waiter and pool cleaner can be made and hired. The waiter knows its shelves and bin from
 * Initialize and its tables from AddNewTarget; from the orders and the dishes in its hands it
 * plans what to fetch. That plan shows in two places: TargetAmount, and the condition on its
 * holder that says which kind may still be added. Some state changes come at once with a new
 * target, others after enough frames for a thought, which is why the tests call Think() between
 * steps.
 */
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemsFixture.h"
#include "characters/items/TargetAmountHolder.h"
#include "characters/staff/Waiter.h"
#include "engine/navigation/NavAgent.h"
#include "hotel/resting/PoolCleaner.h"

namespace {

using State = Waiter::WaiterState;

/// A waiter without legs: it stays where it is, so a test hands it dishes and watches what it decides.
class WaiterTest : public ItemsTest {
protected:
    WaiterTest() {
        // The hands take from shelves and give to tables and the bin. Their limit of 9 lies well
        // above the capacities of 2 and 3 used below, so it is the waiter's capacity that decides
        // when they are full.
        waiter = sandbox
                     .Spawn(
                         "{Waiter: {holder: Hands}, children: {Hands: {CharacterItemsHolder: {maxBoxesCount: 9, "
                         "holderType: Waiter, canGiveToTypes: [Table, Trashbin], canAddFromTypes: [Shelf]}}}}")
                     .Get<Waiter>()
                     .Get();
        home = &engine::Object::Create("Home");
        steaks = &Holder("ItemsHolderBase: {itemType: DishSteak, holderType: Shelf}");
        bin = &Holder("ItemsHolderBase: {holderType: Trashbin, canAddFromTypes: [Waiter]}");
    }
    void Hire(int capacity, std::vector<engine::Ref<ItemsHolderBase>> shelves) {
        // The 4 is the walking pace: the shipped staff test below passes the same value and reads
        // it back from the agent.
        waiter->Initialize(1, 4, capacity, *home, nullptr, shelves, *bin);
    }
    // Makes a table with its order but does not tell the waiter about it; a test does that with
    // AddNewTarget when the moment suits.
    TargetAmountHolder& Table(TargetAmountHolder::Amounts order) {
        TargetAmountHolder& table = Holder<TargetAmountHolder>("TargetAmountHolder: {holderType: Table}");
        table.SetTargetItems(order);
        return table;
    }
    void Carry(std::initializer_list<Kind> kinds) { Give(*waiter->Holder(), kinds); }
    /// Enough frames for one thought.
    void Think() { sandbox.RunFrames(Waiter::FramesToUpdateState + 1); }

    Waiter* waiter = nullptr;
    engine::Object* home = nullptr;
    ItemsHolderBase* steaks = nullptr;
    ItemsHolderBase* bin = nullptr;
};

TEST_F(WaiterTest, PlansUpToItsCapacityAndServesTheFirstTableFirst) {
    Hire(3, {*steaks});
    TargetAmountHolder& first = Table({{Kind::DishSteak, 2}});
    TargetAmountHolder& second = Table({{Kind::DishSteak, 2}});
    waiter->AddNewTarget(first);
    waiter->AddNewTarget(second);
    // Collecting is entered anew once both tables are known, so the plan covers both orders: 2 + 2
    // steaks, cut to the capacity of 3.
    waiter->SetState(State::Waiting);
    waiter->SetState(State::CollectingItems);
    EXPECT_EQ(waiter->CurrentState(), State::CollectingItems);
    EXPECT_EQ(waiter->TargetAmount().at(Kind::DishSteak), 3) << "2 for the first table, 1 for the second";
    // Salad is not in the plan, so the holder refuses it although there is room in the hands.
    EXPECT_FALSE(waiter->Holder()->AdditemCondition()(Kind::DishSalad));
    Carry({Kind::DishSteak, Kind::DishSteak, Kind::DishSteak});
    Think();
    EXPECT_EQ(waiter->CurrentState(), State::CustomerServing) << "full hands end the fetch";
    EXPECT_EQ(waiter->CurrentTarget().Get(), &first);
    EXPECT_FALSE(waiter->Holder()->AdditemCondition()(Kind::DishSteak)) << "the serve rule takes nothing";
}

TEST_F(WaiterTest, DishesAlreadyCarriedCountAsFetched) {
    ItemsHolderBase& salads = Holder("ItemsHolderBase: {itemType: DishSalad, holderType: Shelf}");
    Hire(3, {*steaks, salads});
    // The hands are filled before the table is added, so the two salads already cover the order of
    // 2 and the shelf rule stays shut from the start.
    Carry({Kind::DishSalad, Kind::DishSalad});
    TargetAmountHolder& table = Table({{Kind::DishSalad, 2}});
    waiter->AddNewTarget(table);
    EXPECT_FALSE(waiter->Holder()->AdditemCondition()(Kind::DishSalad));
    Think();
    EXPECT_EQ(waiter->CurrentState(), State::CustomerServing);
    EXPECT_EQ(waiter->CurrentTarget().Get(), &table);
}

TEST_F(WaiterTest, WithNoTablesItWaits) {
    Hire(3, {*steaks});
    waiter->SetState(State::CustomerServing);
    EXPECT_EQ(waiter->CurrentState(), State::Waiting);
}

TEST_F(WaiterTest, ThrowsWhatNobodyWantsOnceItsHandsAreFullAndLeavesTheBinAfterOneDish) {
    Hire(2, {*steaks});
    TargetAmountHolder& table = Table({{Kind::DishSalad, 1}});
    // Two steaks fill the capacity of 2 while the table wants a salad. Full hands send the waiter
    // to serve first, and the next thought finds nothing to hand over and turns to the bin.
    Carry({Kind::DishSteak, Kind::DishSteak});
    waiter->AddNewTarget(table);
    EXPECT_EQ(waiter->CurrentState(), State::CustomerServing);
    Think();
    EXPECT_EQ(waiter->CurrentState(), State::Throwing);
    // With the table gone nobody is left to serve, so after the bin has taken a dish the waiter
    // goes back to waiting.
    waiter->RemoveTarget(table);
    EXPECT_TRUE(waiter->Holder()->TryGiveBoxes(*bin));
    Think();
    EXPECT_EQ(waiter->CurrentState(), State::Waiting);
}

TEST_F(WaiterTest, DropsAKindThatNoShelfHolds) {
    Hire(3, {*steaks});
    Carry({Kind::DishSteak, Kind::DishSteak});
    // The expected error has to be announced before AddNewTarget, which plans at once and reports
    // the kind without a shelf.
    ExpectError("has no shelf of DishSalad");
    waiter->AddNewTarget(Table({{Kind::DishSalad, 1}}));
    EXPECT_EQ(waiter->CurrentState(), State::CustomerServing);
    // The kind is left out of the plan altogether, not kept with an amount of zero, and the waiter
    // goes on to serve with what it carries.
    EXPECT_EQ(waiter->TargetAmount().size(), 0u);
}

TEST_F(WaiterTest, AsksTheShelfAgainWhileShort) {
    Hire(3, {*steaks});
    Carry({Kind::DishSteak, Kind::DishSteak});
    TargetAmountHolder& table = Table({{Kind::DishSteak, 2}});
    waiter->AddNewTarget(table);
    EXPECT_EQ(waiter->CurrentState(), State::CollectingItems);
    // One of the three places is free, so one of the two ordered steaks is planned. Two carried
    // against one planned shuts the rule; once the hands are cleared it is none against one, and
    // the rule opens.
    EXPECT_FALSE(waiter->Holder()->AdditemCondition()(Kind::DishSteak)) << "one planned, two carried";
    // The carried steaks go to a table on the way: the waiter is short again and the shelf's rule must open.
    waiter->Holder()->ClearItems();
    Think();
    EXPECT_EQ(waiter->CurrentState(), State::CollectingItems);
    EXPECT_TRUE(waiter->Holder()->AdditemCondition()(Kind::DishSteak));
}

}  // namespace

namespace {

class ShippedStaffTest : public ItemsTest {};

// The hired forms of the restaurant's and the rest venues' staff, as their upgraders make them.
TEST_F(ShippedStaffTest, TheWaiterAndThePoolCleanerAreMadeAndHired) {
    engine::Object& home = engine::Object::Create("Home");
    Waiter& waiter = engine::Template("Waiter").Instantiate<Waiter>();
    // No shelves and no bin are given: a waiter without tables must cope with both and simply
    // wait.
    waiter.Initialize(1, 4, 3, home, nullptr, {}, nullptr);
    EXPECT_EQ(waiter.CurrentState(), Waiter::WaiterState::Waiting);
    EXPECT_EQ(waiter.Holder()->HolderType(), ItemsHolderType::Waiter);
    waiter.SetSpeedScaler(2);
    EXPECT_FLOAT_EQ(waiter.Movement()->Agent()->speed, 8) << "the workers boost doubles its pace";
    // The scaler applies to the pace given at hiring, not to the current one: 4 times 2 is 8, and
    // a scaler of 1 brings back 4.
    waiter.SetSpeedScaler(1);
    EXPECT_FLOAT_EQ(waiter.Movement()->Agent()->speed, 4);
    PoolCleaner& cleaner = engine::Template("PoolCleaner").Instantiate<PoolCleaner>();
    cleaner.Initialize(nullptr, 1, 4, false, 0.5f, home);
    EXPECT_EQ(cleaner.CurrentState(), PoolCleaner::State::Wait);
    EXPECT_FLOAT_EQ(cleaner.CleaningSpeed(), 0.5f);
    cleaner.SetSpeedChangeCoeff(2);
    EXPECT_FLOAT_EQ(cleaner.Movement()->Agent()->speed, 8);
    // Lets both workers live through a dozen frames with the null and empty arguments they were
    // hired with.
    sandbox.RunFrames(12);
}

}  // namespace
