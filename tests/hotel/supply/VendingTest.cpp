/*
 * Takes one vending machine through a whole cycle: free, used by a guest, sold out and restocked.
 * The scene text builds a controller, its cabin and a holder with room for one can; the test sends
 * a guest in through the controller and then follows the cabin's state. Money and state are read
 * back from the preference store, under keys that contain the controller's id and the hotel's id.
 * The restock goes straight into the cabin's holder, so no player or supplier takes part.
 */
#include "SuppliesFixture.h"
#include "hotel/cabins/VendingCabin.h"
#include "hotel/cabins/VendingController.h"

namespace {

/// A hall with a vending room of one machine: one use a can, 15 a use.
constexpr const char* kVendingScene = R"(
Hotel: {id: Hotel_1, customersController: Guests, visualUnlockHandler: Shows, offersController: Offers,
        customizator: Design, tutorial: Tutorial, cleanerManager: Cleaning, supplyManager: Supply, mainEntrance: Door}
children:
  Guests: {CustomersController: {customerReferences: [Test/Guest]}}
  Shows: {TestPart: {name: shows}}
  Offers: {TestPart: {name: offers}}
  Design: {TestCustomizator: {}}
  Tutorial: {TestTutorial: {}}
  Cleaning: {TestCleaningManager: {}}
  Supply: {SupplyManager: {}}
  Door: {at: [0, 0, -8]}
  Zone_V:
    Hallway: {id: Zone_V, roomUpgrader: .}
    RoomUpgrader: {upgradeEventType: Zone, itemsToUnlockByLevel: [{level: 1, upgradeItems: [{}]}]}
    children:
      Zone_V.Wending:
        VendingController: {id: Zone_V.Wending, upgrader: ., cabins: [Machine], queuePoints: [Queue], moneyStack: Pile,
                            payPoint: Pay, moneySourcePlacement: Vending, cabinsType: Can, canPrefab: Can}
        RoomUpgrader: {upgradeEventType: Vending, itemsToUnlockByLevel: [{level: 1, upgradeItems: [{}]}]}
        children:
          Machine:
            at: [0, 0, 2]
            VendingCabin: {insidePoint: Inside, resourceHolder: Supply, cans: Cans}
            children:
              Inside: {at: [0, 0, -1], turn: 180}
              Cans: {}
              Supply:
                TargetAmountHolder: {holderType: Vending, itemType: Can, canAddFromTypes: [Player, Supplier],
                                     maxItemsAmount: 1, interactionHandler: Reach}
                children: {Reach: {active: false, BoxCollider: {trigger: true}, ItemsHoldersInteractionHandler: {}}}
          Queue: {at: [0, 0, -2]}
          Pay: {at: [0, 0, 0]}
          Pile: {TestPile: {}}
)";

class VendingTest : public SuppliesFixture {};

TEST_F(VendingTest, AGuestPaysAndWalksOffWithACanAndTheEmptyMachineHidesItsCansUntilRestocked) {
    Open({"Zone_V.Wending"}, kVendingScene);
    auto& vending = *hotel->InChildren<VendingController>();
    auto& machine = *hotel->InChildren<VendingCabin>();
    // Empty means that no guest is using the machine, not that it lacks cans: a machine without
    // cans is OutOfResource, and the restock below brings it back to Empty.
    ASSERT_EQ(machine.CurrentState(), BaseCabin::State::Empty);
    EXPECT_EQ(machine.Type(), UpgradeEventType::Vending);

    const engine::Ref<Customer> guest = NewGuest(hotel->GetObject().Find("Zone_V/Zone_V.Wending/Pay")->Position());
    // The guest starts at Pay, z 0, and the cabin's inside point is at z 2 - 1 = 1, so the walk is
    // one unit and fits easily into the three seconds.
    vending.SendCustomerToCabin(*guest);
    ASSERT_TRUE(sandbox.RunUntil([&] { return machine.CurrentState() == BaseCabin::State::OutOfResource; }, 3));
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat("MoneyOn_Zone_V.Wending_Hotel_1"), 15);
    EXPECT_FALSE(Shown(machine.GetObject(), "Cans"));
    ASSERT_TRUE(guest);
    ASSERT_EQ(guest->HandRoot()->Children().size(), 1u);
    EXPECT_TRUE(guest->HandRoot()->Children()[0]->Get<ItemToCarry>());
    // The key ends in the hotel id Hotel_1 followed by a 0; it does not name a tenth hotel.
    EXPECT_EQ(PreferenceStore::GetString("State_Zone_V.Wending_Hotel_10"), "OutOfResource");

    engine::Object& can = engine::Template("Can").Instantiate();
    can.Get<ItemToCarry>()->ItemType = TransferableItemType::Can;
    machine.ResourceHolder()->ForceAddItems({*can.Get<ItemToCarry>()});
    // No frame runs between the restock and this check, so the state has to change within the call
    // that adds the can.
    EXPECT_EQ(machine.CurrentState(), BaseCabin::State::Empty);
    EXPECT_TRUE(Shown(machine.GetObject(), "Cans"));
}

}  // namespace
