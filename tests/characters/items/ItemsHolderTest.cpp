/*
 * Transfers items between holders spawned from YAML, and checks which items move, in what order,
 * where they end up and which events report them. An offer made with `TryGiveBoxes` moves one item
 * at once, and the rest follow over later frames, so the tests step the sandbox with `Settle`,
 * `Run` or `RunUntil` before they look at the final stacks. Holders share the fixture's session,
 * whose transfer list and flight duration the tests read or set. The last test adds a mission
 * controller to see which landings count as progress.
 */
#include "characters/items/ItemsFixture.h"
#include "characters/items/ItemsHolderBase.h"
#include "characters/items/ItemsHoldersInteractionHandler.h"
#include "core/money/Wallet.h"
#include "core/session/IGameSession.h"
#include "progression/missions/DailyMissionController.h"

namespace {

using Kind = TransferableItemType;

// A pair is named on both sides in these strings: the giver lists the receiver's type in
// `canGiveToTypes`, and the receiver lists the giver's in `canAddFromTypes`. That opens shelf to
// player, shelf to waiter and player to cabin. When a type is dropped from one list, the tests
// that rely on that pair lose their transfer.
constexpr const char* kShelf = "ItemsHolderBase: {holderType: Shelf, canGiveToTypes: [Player, Waiter, Supplier]}";
constexpr const char* kPlayer =
    "ItemsHolderBase: {holderType: Player, canAddFromTypes: [Shelf, Supplier], canGiveToTypes: [ToiletCabin]}";
constexpr const char* kWaiter = "ItemsHolderBase: {holderType: Waiter, canAddFromTypes: [Shelf]}";
constexpr const char* kCabin = "ItemsHolderBase: {holderType: ToiletCabin, canAddFromTypes: [Player]}";

using ItemsHolderTest = ItemsTest;

// The player accepts cans only, and the shelf holds can, paper, can from the bottom up. The pull
// starts at the top with `items[2]`, passes over the paper and goes on to `items[0]`, so a refused
// item in the middle must not end the transfer.
TEST_F(ItemsHolderTest, TakesFromTheTopAndLeavesWhatItRefuses) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& player = Holder(kPlayer);
    player.SetAdditemCondition([](Kind kind) { return kind == Kind::Can; });
    const auto items = Give(shelf, {Kind::Can, Kind::ToiletPaper, Kind::Can});

    EXPECT_TRUE(shelf.TryGiveBoxes(player));
    // The first item leaves inside the offer.
    EXPECT_EQ(player.CurrentBoxesCount(), 1);
    Settle(shelf, player);

    EXPECT_EQ(Kinds(shelf), std::vector<Kind>{Kind::ToiletPaper});
    ASSERT_EQ(player.CurrentBoxesCount(), 2);
    // The stack is turned over by the move: the shelf's top item was pulled first and so lies at
    // the player's bottom.
    EXPECT_EQ(player.CurrentItems()[0], items[2]);
    EXPECT_EQ(player.CurrentItems()[1], items[0]);
    EXPECT_EQ(player.LastHolderType(), ItemsHolderType::Shelf);
    // Both ends remember the partner's type, the giver as well as the receiver.
    EXPECT_EQ(shelf.LastHolderType(), ItemsHolderType::Player);
    // One event goes out for each item, not one for the whole transfer.
    ASSERT_EQ(session->transfers.size(), 2u);
    EXPECT_EQ(session->transfers[0].fromHolder.Get(), &shelf);
    EXPECT_EQ(session->transfers[0].toHolder.Get(), &player);
    for (const auto& item : player.CurrentItems()) EXPECT_TRUE(item->GetObject().IsInside(player.GetObject()));
}

// The second offer returns false because the player is still pulling from the first holder, yet
// the player is kept in mind. Nobody offers again, so the second holder can only run empty if it
// serves the player by itself later. The player ends with 3 + 1 = 4 items.
TEST_F(ItemsHolderTest, ABusyReceiverIsServedOnItsFirstIdleFrame) {
    ItemsHolderBase& first = Holder(kShelf);
    ItemsHolderBase& second = Holder("ItemsHolderBase: {holderType: Supplier, canGiveToTypes: [Player]}");
    ItemsHolderBase& player = Holder(kPlayer);
    Give(first, {Kind::Can, Kind::Can, Kind::Can});
    Give(second, {Kind::Can});

    ASSERT_TRUE(first.TryGiveBoxes(player));
    EXPECT_FALSE(second.TryGiveBoxes(player));
    ASSERT_TRUE(sandbox.RunUntil([&] { return second.CurrentBoxesCount() == 0; }));
    EXPECT_EQ(player.CurrentBoxesCount(), 4);
    EXPECT_EQ(first.CurrentBoxesCount(), 0);
}

// The cabin would take from a shelf, so the refusal comes from the shelf's own list. Adding the
// cabin's type afterwards is the probe: had the shelf remembered the refused receiver, it would
// start serving it within the five frames.
TEST_F(ItemsHolderTest, AReceiverOfAnUnlistedKindIsNeitherServedNorRemembered) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& cabin = Holder("ItemsHolderBase: {holderType: ToiletCabin, canAddFromTypes: [Shelf]}");
    Give(shelf, {Kind::ToiletPaper});

    EXPECT_FALSE(shelf.TryGiveBoxes(cabin));
    shelf.UpdateTypesToGiveTo({ItemsHolderType::ToiletCabin});
    sandbox.RunFrames(5);
    EXPECT_EQ(cabin.CurrentBoxesCount(), 0);
}

// The waiter refuses every kind and is offered to first, so it waits ahead of the player. The
// shelf has to pass over it once giving is allowed, or the player would never get its two cans.
TEST_F(ItemsHolderTest, AReceiverThatWantsNothingDoesNotStarveTheOthers) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& full = Holder(kWaiter);
    ItemsHolderBase& player = Holder(kPlayer);
    full.SetAdditemCondition([](Kind) { return false; });
    Give(shelf, {Kind::Can, Kind::Can});

    // Both wait in the trigger while the shelf may not give yet.
    bool mayGive = false;
    // The condition captures `mayGive` by reference, so setting the flag later opens the shelf
    // without another call. No further offer is made after that; the shelf has to ask the
    // condition again on its own.
    shelf.SetGiveCondition([&](ItemsHolderType) { return mayGive; });
    EXPECT_FALSE(shelf.TryGiveBoxes(full));
    EXPECT_FALSE(shelf.TryGiveBoxes(player));
    mayGive = true;
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 2; }, 5));
    EXPECT_EQ(full.CurrentBoxesCount(), 0);
}

TEST_F(ItemsHolderTest, AnItemTakenByAnotherHolderIsNotPulledAgain) {
    ItemsHolderBase& shelf = Holder(
        "ItemsHolderBase: {holderType: Shelf, canGiveToTypes: [Player, Waiter], "
        "useLongLoadAnimation: false}");
    ItemsHolderBase& player =
        Holder("ItemsHolderBase: {holderType: Player, canAddFromTypes: [Shelf], useLongLoadAnimation: true}");
    ItemsHolderBase& waiter = Holder(kWaiter);
    Give(shelf, {Kind::Can, Kind::Can, Kind::Can});

    // The player goes on pulling slowly after the shelf saw it leave; the waiter takes the rest meanwhile.
    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    // Only the shelf is told of the exit. The player still has the shelf as its source, which
    // leaves two holders drawing on one stack.
    shelf.OnExitPileTrigger(player);
    ASSERT_TRUE(shelf.TryGiveBoxes(waiter));
    Settle(shelf, player);
    Settle(shelf, waiter);

    // How the three cans are split depends on timing, so only the sum is fixed: nothing is lost
    // and nothing is counted twice. The loops below check that no item sits in both stacks and
    // that each one hangs under the holder that lists it.
    EXPECT_EQ(player.CurrentBoxesCount() + waiter.CurrentBoxesCount(), 3);
    for (const auto& item : player.CurrentItems()) {
        EXPECT_FALSE(std::count(waiter.CurrentItems().begin(), waiter.CurrentItems().end(), item));
        EXPECT_TRUE(item->GetObject().IsInside(player.GetObject()));
    }
    for (const auto& item : waiter.CurrentItems()) EXPECT_TRUE(item->GetObject().IsInside(waiter.GetObject()));
}

// The flight lasts 1 s and three frames at 30 a second take about 0.1 s, so the paper is still in
// the air when the player hands it to the cabin. The first flight has to be dropped without its
// landing event, or the item would count as landed on a holder that no longer has it.
TEST_F(ItemsHolderTest, AnItemPassedOnInFlightLandsOnlyAtTheEnd) {
    session->data.boxFlightDuration = 1;
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& player = Holder(kPlayer);
    ItemsHolderBase& cabin = Holder(kCabin);
    int landedOnPlayer = 0;
    int landedInCabin = 0;
    player.ItemFlightEnded.Add(&player, [&](ItemToCarry&) { ++landedOnPlayer; });
    cabin.ItemFlightEnded.Add(&cabin, [&](ItemToCarry&) { ++landedInCabin; });
    Give(shelf, {Kind::ToiletPaper});

    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    sandbox.RunFrames(3);
    ASSERT_TRUE(player.HasItemsInTransition());
    ASSERT_TRUE(player.TryGiveBoxes(cabin));
    // The item leaves the player's flights within the offer itself, before any further frame.
    EXPECT_FALSE(player.HasItemsInTransition());
    Settle(player, cabin);

    EXPECT_EQ(landedOnPlayer, 0);
    EXPECT_EQ(landedInCabin, 1);
    EXPECT_EQ(cabin.CurrentBoxesCount(), 1);
    EXPECT_EQ(player.CurrentBoxesCount(), 0);
    EXPECT_NEAR(glm::length(cabin.CurrentItems()[0]->GetObject().LocalPosition()), 0, 1e-4f);
}

TEST_F(ItemsHolderTest, AReceiverDestroyedWhileItsItemFliesToARootOutsideItIsNotCalledBack) {
    ItemsHolderBase& shelf = Holder(kShelf);
    // `itemsRoot` points to a sibling of the player, so the flying item is not among the player's
    // children and outlives it. The flight then ends with its receiver gone, and must still leave
    // the item under `Root`.
    engine::Object& place = sandbox.Spawn(R"(
children:
  Root: {}
  Player: {ItemsHolderBase: {holderType: Player, canAddFromTypes: [Shelf], itemsRoot: Root}}
)");
    ItemsHolderBase& player = *place.Find("Player")->Get<ItemsHolderBase>();
    player.Initialize(*session);
    const auto items = Give(shelf, {Kind::Can});

    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    player.GetObject().Destroy();
    sandbox.Run(1);
    ASSERT_TRUE(items[0]);
    EXPECT_TRUE(items[0]->GetObject().IsInside(*place.Find("Root")));
    EXPECT_EQ(shelf.CurrentBoxesCount(), 0);
}

// The first can has already left the shelf inside the offer when the player exits, so it belongs
// to the player and finishes its flight. The other two were not pulled yet and stay: 3 - 1 = 2.
TEST_F(ItemsHolderTest, LeavingTheTriggerStopsThePullButLandsWhatFlies) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& player =
        Holder("ItemsHolderBase: {holderType: Player, canAddFromTypes: [Shelf], useLongLoadAnimation: true}");
    Give(shelf, {Kind::Can, Kind::Can, Kind::Can});
    int landed = 0;
    player.ItemFlightEnded.Add(&player, [&](ItemToCarry&) { ++landed; });

    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    player.OnExitPileTrigger(shelf);
    EXPECT_FALSE(player.Partner());
    sandbox.Run(2);

    EXPECT_EQ(landed, 1);
    EXPECT_EQ(player.CurrentBoxesCount(), 1);
    EXPECT_EQ(shelf.CurrentBoxesCount(), 2);
}

// With no condition set, an empty holder accepts any kind, and a filled one only the kind of its
// lowest item. The bin starts with a can, so it takes the player's can and leaves the towel; once
// cleared, it accepts towels again.
TEST_F(ItemsHolderTest, AHolderOfNoKindTakesOnlyTheKindAtItsBottom) {
    ItemsHolderBase& bin = Holder("ItemsHolderBase: {holderType: Trashbin, canAddFromTypes: [Player]}");
    ItemsHolderBase& player = Holder(kPlayer);
    // `kPlayer` does not list the bin's type, so without this line the offer below would be
    // refused.
    player.UpdateTypesToGiveTo({ItemsHolderType::Trashbin});
    EXPECT_TRUE(bin.AdditemCondition()(Kind::Towel));
    Give(bin, {Kind::Can});
    Give(player, {Kind::Towel, Kind::Can});

    ASSERT_TRUE(player.TryGiveBoxes(bin));
    Settle(player, bin);
    EXPECT_EQ(Kinds(bin), (std::vector<Kind>{Kind::Can, Kind::Can}));
    EXPECT_EQ(Kinds(player), std::vector<Kind>{Kind::Towel});

    bin.ClearItems();
    EXPECT_TRUE(bin.AdditemCondition()(Kind::Towel));
}

// Three items forced in together raise the count event once with 3, not as 1, 2, 3, and put no
// transfer on the bus. Listeners to the count hear nothing of a clear.
TEST_F(ItemsHolderTest, AForcedAddCountsOnceAndAClearNotAtAll) {
    ItemsHolderBase& shelf = Holder(kShelf);
    std::vector<int> counts;
    shelf.OnItemsCountUpdated.Add(&shelf, [&](int count) { counts.push_back(count); });

    const auto items = Give(shelf, {Kind::Can, Kind::Can, Kind::Can});
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_TRUE(session->transfers.empty());
    shelf.ClearItems();
    // Lets the destruction of the cleared items finish, after which the references in `items` test
    // false.
    sandbox.RunFrames();
    EXPECT_EQ(counts, std::vector<int>{3});
    EXPECT_EQ(shelf.CurrentBoxesCount(), 0);
    for (const auto& item : items) EXPECT_FALSE(item);
}

TEST_F(ItemsHolderTest, AnUninitialisedHolderRefusesToReceive) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& player = Holder(kPlayer, false);
    Give(shelf, {Kind::Can});

    // The error is announced ahead of the offer that raises it.
    ExpectError("received before it was initialised");
    EXPECT_FALSE(shelf.TryGiveBoxes(player));
    // A failed offer must leave no partner behind and no item moved, so that the shelf stays as it
    // was.
    EXPECT_FALSE(shelf.Partner());
    EXPECT_EQ(shelf.CurrentBoxesCount(), 1);
}

TEST_F(ItemsHolderTest, WalkingIntoATriggerStartsTheTransferAndComingBackLoadedChangesNothing) {
    // `interactionHandler` names the child that carries the trigger, and the handler is linked
    // back to this holder. The zone reaches 1.5 from the centre, so a player at x = 10 starts well
    // outside it.
    ItemsHolderBase& shelf = Holder(R"(
ItemsHolderBase: {holderType: Shelf, canGiveToTypes: [Player], interactionHandler: Zone}
children:
  Zone: {BoxCollider: {size: 3, trigger: true}, ItemsHoldersInteractionHandler: {}}
)");
    ItemsHolderBase& player = Holder(R"(
at: [10, 0, 0]
ItemsHolderBase: {holderType: Player, canAddFromTypes: [Shelf]}
BoxCollider: {size: 0.5, blocking: false}
)");
    EXPECT_EQ(shelf.InteractionHandler()->holder.Get(), &shelf);
    Give(shelf, {Kind::Can, Kind::Can});
    // Frames pass while the player is still outside, so the move below is an entry into the zone.
    sandbox.RunFrames(2);

    player.GetObject().SetPosition({0, 0, 0});
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 2; }, 2));
    Settle(shelf, player);

    // The player walks off and back in with its load; the shelf has nothing to give and keeps nobody waiting.
    player.GetObject().SetPosition({10, 0, 0});
    sandbox.RunFrames(2);
    player.GetObject().SetPosition({0, 0, 0});
    sandbox.RunFrames(2);
    EXPECT_EQ(player.CurrentBoxesCount(), 2);
    EXPECT_FALSE(shelf.Partner());
}

/// A hotel scene's session, for the missions.
class MissionSession : public engine::Tracked, public IGameSession {
public:
    engine::Object* HotelObject() const override { return nullptr; }
    engine::Camera* HotelCamera() const override { return nullptr; }
};

// The target of 100 is far above the two items carried in the test, so the mission stays open
// while its count is read.
const Sandbox::Files kMissions = {
    {"data/test/AllMissions.yaml", "_allDatas: {Hotel_1: test/Missions}"},
    {"data/test/Missions.yaml",
     "baseDailyMissionDatas: [{missionType: carryObject, targets: [100], rewardsCounts: [1]}]"},
};

class CarryMissionTest : public ItemsTest {
protected:
    // The mission files go through the base constructor because the sandbox needs them before the
    // controller is spawned. The session and wallet are members, built before this body runs, so
    // they can be passed on here.
    CarryMissionTest() : ItemsTest(kMissions) {
        auto& missions = *sandbox.Spawn("DailyMissionController: {_allDailyMissionDatas: test/AllMissions}")
                              .Get<DailyMissionController>();
        missions.Initialize(missionSession, HotelId::Hotel_1, wallet);
    }
    float Carried() {
        return DailyMissionController::Ins()->Missions()->Find(DailyMissionType::carryObject)->CompleteTimes();
    }

    MissionSession missionSession;
    Wallet wallet{{Price(Currency::Dollar, 0)}};
};

// Two papers make two trips, which gives four landings, but only those in the cabin count. The
// carrier is a `CharacterItemsHolder`, fetched through its base type; the count stays 0 while the
// items rest with it and reaches 2 after the cabin.
TEST_F(CarryMissionTest, CountsEachItemThatLandsInAPlaceButNotOnACharacter) {
    ItemsHolderBase& shelf = Holder(kShelf);
    ItemsHolderBase& carrier =
        Holder("CharacterItemsHolder: {holderType: Player, canAddFromTypes: [Shelf], canGiveToTypes: [ToiletCabin]}");
    ItemsHolderBase& cabin = Holder(kCabin);
    Give(shelf, {Kind::ToiletPaper, Kind::ToiletPaper});

    ASSERT_TRUE(shelf.TryGiveBoxes(carrier));
    Settle(shelf, carrier);
    EXPECT_EQ(Carried(), 0);
    ASSERT_TRUE(carrier.TryGiveBoxes(cabin));
    Settle(carrier, cabin);
    EXPECT_EQ(cabin.CurrentBoxesCount(), 2);
    EXPECT_EQ(Carried(), 2);
}

}  // namespace
