/*
 * Passes items between shelves, characters' stacks, a bin, tables and a cabin supply, and checks
 * who takes how many, when, and what the stack looks like afterwards. The giver starts an exchange
 * with TryGiveBoxes; allowed types, capacity, targets and whether the character stands still
 * decide what crosses, and the items then fly over several frames. An offer stays alive without a
 * second call, which is why a test can change the speed or the targets later and wait. The player
 * reads the fixture's speed live through a callback.
 */
#include "characters/animation/PlayerAnimator.h"
#include "characters/items/CharacterCarryHandler.h"
#include "characters/items/CharacterItemsHolder.h"
#include "characters/items/ItemsFixture.h"
#include "characters/items/TargetAmountHolder.h"
#include "engine/animation/Animator.h"

namespace {

using Kind = TransferableItemType;

constexpr const char* kShelf = "ItemsHolderBase: {holderType: Shelf, canGiveToTypes: [Player, Waiter]}";

const Sandbox::Files kFiles = {
    {"clips/Test/Stand.yaml", "length: 1\nloop: true\ntracks: {Body: {position: {0: 0}}}\n"},
    {"animators/Test/Carrier.yaml",
     "parameters: {Speed: Float, HasBoxes: Bool}\nstates: {Stand: {clip: Test/Stand}}\n"},
    // The player: its stack, its skin and a ride, each animated.
    {"templates/test/Player.yaml", R"(
CharacterCarryHandler: {holder: Stack}
children:
  Stack:
    CharacterItemsHolder:
      holderType: Player
      canAddFromTypes: [Shelf]
      canGiveToTypes: [Trashbin]
      itemsRoot: Root
      useLongLoadAnimation: true
    children:
      Root: {}
      Puff: {ParticleEmitter: {burst: 4}}
  Skin: {Animator: {controller: Test/Carrier}, PlayerAnimator: {animator: ., disableOffScreen: false}, children: {Body: {}}}
  Ride: {Animator: {controller: Test/Carrier}, PlayerAnimator: {animator: ., disableOffScreen: false}, children: {Body: {}}}
)"},
};

class CharacterHoldersTest : public ItemsTest {
protected:
    CharacterHoldersTest() : ItemsTest(kFiles) {}

    /// The player, standing still until `speed` says otherwise.
    CharacterItemsHolder& Player() {
        engine::Object& player = sandbox.Spawn("use: test/Player");
        carry = &*player.Get<CharacterCarryHandler>();
        // The callback reads speed at each call, so a test can stop or start the player between
        // frames. A later Player() call points carry at the newer character.
        carry->Initialize(*session, player.Find("Skin")->Get<PlayerAnimator>(), [this] { return speed; });
        return *carry->Holder();
    }
    /// A character's stack with the default rules.
    CharacterItemsHolder& Staff(int capacity = 5) {
        return Holder<CharacterItemsHolder>(fmt::format(
            "CharacterItemsHolder: {{holderType: Waiter, canAddFromTypes: [Shelf], maxBoxesCount: {}, itemsRoot: "
            "Root}}\nchildren: {{Root: {{}}}}",
            capacity));
    }

    CharacterCarryHandler* carry = nullptr;
    float speed = 0;
};

TEST_F(CharacterHoldersTest, ThePlayerTakesOnlyWhileStandingAndKeepsWhatFliesWhenWalkingOff) {
    ItemsHolderBase& shelf = Holder(kShelf);
    CharacterItemsHolder& player = Player();
    Give(shelf, {Kind::ToiletPaper, Kind::ToiletPaper, Kind::ToiletPaper});

    // Set before the offer, so that no item leaves the shelf while the player still counts as
    // standing.
    speed = 3;
    shelf.TryGiveBoxes(player);
    sandbox.Run(1);
    EXPECT_EQ(player.CurrentBoxesCount(), 0);

    // Stopping inside the trigger: the shelf offers again.
    speed = 0;
    ASSERT_TRUE(sandbox.RunUntil([&] { return player.CurrentBoxesCount() == 1; }, 1));
    // Walks off as soon as one item is counted: of the three, that one is kept and two stay on the
    // shelf.
    speed = 3;
    sandbox.Run(2);
    EXPECT_EQ(player.CurrentBoxesCount(), 1);
    EXPECT_FALSE(player.HasItemsInTransition());
    EXPECT_EQ(shelf.CurrentBoxesCount(), 2);
}

TEST_F(CharacterHoldersTest, ACharacterGivesOnTheMoveOnlyToTheKindsListed) {
    struct Case {
        const char* onRun;
        float speed;
        int given;
    };
    // Moving with an empty list gives nothing, moving with Trashbin listed gives the can, and
    // standing needs no listing at all.
    for (const Case& c : {Case{"[]", 3, 0}, Case{"[Trashbin]", 3, 1}, Case{"[]", 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "on the run " << c.onRun << ", speed " << c.speed);
        ItemsHolderBase& bin = Holder("ItemsHolderBase: {holderType: Trashbin, canAddFromTypes: [Player]}");
        auto& player = Holder<CharacterItemsHolder>(fmt::format(
            "CharacterItemsHolder: {{holderType: Player, canGiveToTypes: [Trashbin], itemsToGiveOnRun: {}}}", c.onRun));
        player.SetIsStopped([this] { return speed == 0; });
        Give(player, {Kind::Can});

        speed = c.speed;
        player.TryGiveBoxes(bin);
        sandbox.Run(0.5f);
        EXPECT_EQ(bin.CurrentBoxesCount(), c.given);
    }
}

TEST_F(CharacterHoldersTest, AFullStackTakesOnlyUpToItsCapacityAndSettlesOnlyAfterAWholeOffer) {
    struct Case {
        int held;
        int offered;
        int after;
        float scale;
    };
    // Capacity is 5. With 4 held and 3 offered one fits, 2 stay on the shelf and the scale stays
    // 0.5, because the offer was not used up. With 0 held and 2 offered both cross and the scale
    // returns to 1.
    for (const Case& c : {Case{4, 3, 5, 0.5f}, Case{0, 2, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.held << " held, " << c.offered << " offered");
        ItemsHolderBase& shelf = Holder(kShelf);
        CharacterItemsHolder& waiter = Staff();
        for (int i = 0; i < c.held; ++i) Give(waiter, {Kind::Can});
        for (int i = 0; i < c.offered; ++i) Give(shelf, {Kind::Can});
        // A root scale that is not 1 makes it visible whether the stack settled back.
        waiter.ItemsRoot()->SetLocalScale(0.5f);

        // Staff keep the default rule: they take on the move too.
        ASSERT_TRUE(shelf.TryGiveBoxes(waiter));
        Settle(shelf, waiter);
        sandbox.Run(1);
        EXPECT_EQ(waiter.CurrentBoxesCount(), c.after);
        EXPECT_EQ(shelf.CurrentBoxesCount(), c.held + c.offered - c.after);
        EXPECT_NEAR(waiter.ItemsRoot()->LocalScale().y, c.scale, 1e-4f);
    }
}

TEST_F(CharacterHoldersTest, ItemsLandOneItemHeightAboveEachOther) {
    ItemsHolderBase& shelf = Holder(kShelf);
    CharacterItemsHolder& waiter = Staff();
    Give(shelf, {Kind::Can, Kind::Can, Kind::Can});
    ASSERT_TRUE(shelf.TryGiveBoxes(waiter));
    Settle(shelf, waiter);
    sandbox.Run(0.5f);

    ASSERT_EQ(waiter.CurrentBoxesCount(), 3);
    // Expected heights above the root are 0, 0.5 and 1.0.
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 at = waiter.CurrentItems()[k]->GetObject().LocalPosition();
        EXPECT_NEAR(glm::length(at - engine::Vec3{0, 0.5f * k, 0}), 0, 1e-4f) << k;
    }
}

TEST_F(CharacterHoldersTest, TheFirstLandingCarriesTheEffectAndTheAnimatorsShowTheLoad) {
    ItemsHolderBase& shelf = Holder(kShelf);
    CharacterItemsHolder& player = Player();
    engine::Object& puff = *player.GetObject().Find("Puff");
    auto ride = player.GetObject().Parent()->Find("Ride")->Get<PlayerAnimator>();
    // The ride is set before the load arrives, so both animators must follow the one change.
    carry->SetTransport(ride);
    const auto items = Give(shelf, {Kind::Can, Kind::Can});
    const auto skin = player.GetObject().Parent()->Find("Skin")->Get<engine::Animator>();
    EXPECT_FALSE(skin->GetBool("HasBoxes"));

    ASSERT_TRUE(shelf.TryGiveBoxes(player));
    Settle(shelf, player);
    ASSERT_EQ(player.CurrentBoxesCount(), 2);
    // The shelf gives from the end of its list, so items[1], put there last, lands first and takes
    // the effect with it.
    EXPECT_EQ(puff.Parent(), &items[1]->GetObject());
    EXPECT_TRUE(skin->GetBool("HasBoxes"));
    EXPECT_TRUE(ride->Animator()->GetBool("HasBoxes"));
}

TEST_F(CharacterHoldersTest, ACarriedStackLeansBehindItsCarrier) {
    ItemsHolderBase& shelf = Holder(kShelf);
    auto& waiter = Holder<CharacterItemsHolder>(R"(
CharacterItemsHolder: {holderType: Waiter, canAddFromTypes: [Shelf], itemsRoot: Root}
children:
  Root: {}
  Sway: {PileAnimationHandler: {}}
)");
    Give(shelf, {Kind::Can, Kind::Can, Kind::Can});
    ASSERT_TRUE(shelf.TryGiveBoxes(waiter));
    Settle(shelf, waiter);
    sandbox.Run(0.5f);
    const auto& items = waiter.CurrentItems();
    for (int k = 0; k < 3; ++k) {
        // At rest the pile stands straight, so the lean measured below comes from the movement.
        EXPECT_NEAR(glm::length(items[k]->GetObject().Position() - engine::Vec3{0, 0.5f * k, 0}), 0, 1e-3f) << k;
    }

    for (int frame = 0; frame < 10; ++frame) {
        // Moves 0.1 a frame and ends at x = 0.9. The pile trails towards smaller x, the top
        // further than the bottom.
        waiter.GetObject().SetPosition({0.1f * frame, 0, 0});
        sandbox.RunFrames();
    }
    const float carrier = waiter.GetObject().Position().x;
    const float bottom = items[0]->GetObject().Position().x;
    const float top = items[2]->GetObject().Position().x;
    EXPECT_LT(top, bottom);
    EXPECT_LE(bottom, carrier + 1e-4f);
}

/// A restaurant table: one plate of each dish.
constexpr const char* kTable = R"(
TargetAmountHolder:
  holderType: Table
  canAddFromTypes: [Waiter]
  targetItemsInfo: [{type: DishSteak, amount: 1}, {type: DishSalad, amount: 1}]
)";

TEST_F(CharacterHoldersTest, ATableTakesOneOfEachDishAndIsFilledOnceTheyTookOff) {
    // A 2 second flight, so at 0.3 seconds the dishes are still in the air and IsFilled shows that
    // departures count.
    session->data.boxFlightDuration = 2;
    auto& table = Holder<TargetAmountHolder>(kTable);
    ItemsHolderBase& waiter = Holder("ItemsHolderBase: {holderType: Waiter, canGiveToTypes: [Table]}");
    const auto items = Give(waiter, {Kind::DishSteak, Kind::DishSalad, Kind::DishSteak});
    EXPECT_FALSE(table.IsFilled());

    ASSERT_TRUE(waiter.TryGiveBoxes(table));
    sandbox.Run(0.3f);
    EXPECT_TRUE(table.HasItemsInTransition());
    EXPECT_TRUE(table.IsFilled());
    Settle(waiter, table);

    // Two steaks were offered for one place, so the second stays with the waiter.
    EXPECT_EQ(Kinds(waiter), std::vector<Kind>{Kind::DishSteak});
    // A target that has been met stays listed, with 0 left.
    EXPECT_EQ(table.GetItemsLeft(), (TargetAmountHolder::Amounts{{Kind::DishSteak, 0}, {Kind::DishSalad, 0}}));
    // items[2] is the steak that went, being the last in the waiter's list; it is hidden once
    // delivered.
    EXPECT_FALSE(items[2]->GetObject().IsActiveSelf());
}

TEST_F(CharacterHoldersTest, AClearedTableTakesNothingUntilItHasNewTargets) {
    auto& table = Holder<TargetAmountHolder>(kTable);
    ItemsHolderBase& waiter = Holder("ItemsHolderBase: {holderType: Waiter, canGiveToTypes: [Table]}");
    // Clearing drops the targets with the items. With nothing wanted the table refuses dishes and
    // still counts as filled.
    table.ClearItems();
    Give(waiter, {Kind::DishSalad});

    waiter.TryGiveBoxes(table);
    sandbox.Run(0.5f);
    EXPECT_EQ(table.CurrentBoxesCount(), 0);
    EXPECT_TRUE(table.IsFilled());

    table.SetTargetItems({{Kind::DishSalad, 2}});
    // The waiter's earlier offer is taken up again, with no new TryGiveBoxes. One salad of two
    // leaves 1 to go.
    ASSERT_TRUE(sandbox.RunUntil([&] { return table.CurrentBoxesCount() == 1; }, 2));
    EXPECT_EQ(table.GetItemsLeft(), (TargetAmountHolder::Amounts{{Kind::DishSalad, 1}}));
}

TEST_F(CharacterHoldersTest, ACabinSupplyReportsWhatItsCapacityLeaves) {
    auto& supply = Holder<TargetAmountHolder>(
        "TargetAmountHolder: {holderType: ToiletCabin, itemType: ToiletPaper, maxItemsAmount: 4}");
    Give(supply, {Kind::ToiletPaper});
    // The capacity of 4 less the 1 held leaves 3.
    EXPECT_EQ(supply.GetItemsLeft(), (TargetAmountHolder::Amounts{{Kind::ToiletPaper, 3}}));
    EXPECT_FALSE(supply.AdditemCondition()(Kind::Can));
    Give(supply, {Kind::ToiletPaper, Kind::ToiletPaper, Kind::ToiletPaper});
    // A full supply gives an empty list, where the table above keeps its types with 0. Its
    // condition then refuses even its own type.
    EXPECT_TRUE(supply.GetItemsLeft().empty());
    EXPECT_FALSE(supply.AdditemCondition()(Kind::ToiletPaper));
}

}  // namespace
