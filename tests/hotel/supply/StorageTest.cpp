/*
 * Checks the storage room from unlocking to the use of its shelf and bin. A player stands at the
 * shelf to collect rolls one at a time, carries them to a cabin that takes a single roll, and
 * drops the rest in the bin. Transfers start and stop purely by position, so the tests move the
 * player with StandAt and then let time run.
 */
#include "SuppliesFixture.h"

namespace {

class StorageTest : public SuppliesFixture {};

TEST_F(StorageTest, ARoomOpenByDefaultOpensFreeAndAnotherWaitsForTheTutorialAtAnUnpayablePrice) {
    struct Case {
        bool byDefault;
        int level;
        float price;
    };
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, StorageRoom::kLockedPrice}}) {
        SCOPED_TRACE(c.byDefault);
        std::string scene = kScene;
        // The 25 is the length of the path being replaced, so the two must change together. The
        // doubled braces come out as single ones, which gives "with: {unlocked: true}" or false
        // inside the Storage entry.
        scene.replace(scene.find("places/garden/StorageRoom"), 25,
                      fmt::format("places/garden/StorageRoom, with: {{unlocked: {}}}", c.byDefault));
        Open({}, scene);
        StorageRoom& storage = Storage();
        EXPECT_EQ(storage.Upgrader()->Level(), c.level);
        // The locked room must show the prohibitive price, and ForceUnlock must then open it
        // without any payment.
        if (!c.byDefault) {
            EXPECT_FLOAT_EQ(storage.Upgrader()->NextUpgradeCost()->Price[0].value, c.price);
            storage.ForceUnlock();
            EXPECT_TRUE(storage.IsUnlocked());
        }
        // The hotel of this case has to be gone before the next pass of the loop builds another.
        hotel->GetObject().SetActive(false);
        hotel->GetObject().Destroy();
        sandbox.RunFrames(1);
    }
}

TEST_F(StorageTest, ThePlayerTakesARollEveryHalfSecondUntilFullAndStopsOnLeaving) {
    Open();
    EXPECT_EQ(StorageShelf::ItemPath(TransferableItemType::Wood), "Wood");
    CharacterItemsHolder& player = Carrier();
    StandAt(player, ReachOf(Shelf()));
    // Stays below the half-second interval even with the two frames StandAt runs, so no roll may
    // have arrived yet.
    sandbox.Run(0.3f);
    EXPECT_EQ(player.CurrentBoxesCount(), 0) << "the first roll is made after the long interval";
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 1; }, 0.5f));
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 2; }, 0.7f));
    StandAt(player, {0, 0, -30});
    // Long enough for several more rolls at one per half second. The player holds 2 of at most 5,
    // so a full stack cannot be why the count stays put.
    sandbox.Run(2);
    EXPECT_EQ(player.CurrentBoxesCount(), 2);
    EXPECT_FALSE(Shelf().IsMakingItem());
}

TEST_F(StorageTest, ThePlayerRestocksACabinWithARollFromTheShelfAndThrowsTheRestInTheBin) {
    Open();
    BaseCabin& cabin = Cabin(0);
    cabin.SetState(BaseCabin::State::OutOfResource);
    CharacterItemsHolder& player = Carrier();
    StandAt(player, ReachOf(Shelf()));
    // Two rolls are needed: one for the cabin and one left over for the bin.
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 2; }, 2));
    StandAt(player, {0, 0, -30});
    // Removes the events from opening and from emptying the cabin, leaving only those of the
    // restock.
    heard.clear();

    StandAt(player, ReachOf(*cabin.ResourceHolder()));
    ASSERT_TRUE(sandbox.RunUntil([&] { return cabin.CurrentState() == BaseCabin::State::Empty; }, 1));
    EXPECT_EQ(player.CurrentBoxesCount(), 1) << "a cabin takes one roll";
    EXPECT_EQ(SavedState(0), "Empty");
    EXPECT_THAT(heard, testing::ElementsAre("zone served by player", "supply full"));
    EXPECT_FALSE(Shown(cabin.GetObject(), "Stripe"));

    StandAt(player, Bin().Position());
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 0; }, 1));
    // Leaves time for the thrown roll to be disposed of, after which neither the bin's count nor
    // the children of Drop may still hold it.
    sandbox.Run(0.5f);
    EXPECT_EQ(Bin().CurrentBoxesCount(), 0);
    EXPECT_TRUE(hotel->InChildren<TrashBin>()->GetObject().Find("Drop")->Children().empty());
}

}  // namespace
