/*
 * Checks how a pool shelf with five places multiplies the towels brought to it. Shelf sets the
 * number of extra copies and puts the starting towels in place, and Deliver hands over one more
 * towel from a player's holder and waits for both sides to settle. The remaining tests ask the
 * shelf how many deliveries it still needs and which items it accepts.
 */
#include "characters/items/ItemsFixture.h"
#include "hotel/resting/PoolShelf.h"

namespace {

constexpr const char* kShelf = R"(
PoolShelf: {itemType: Towel, holderType: Shelf, canAddFromTypes: [Player], places: [P0, P1, P2, P3, P4], interactionIndicator: Indicator}
children:
  P0: {at: [0, 0, 0]}
  P1: {at: [1, 0, 0]}
  P2: {at: [2, 0, 0]}
  P3: {at: [3, 0, 0]}
  P4: {at: [4, 0, 0]}
  Indicator: {}
)";

class PoolShelfTest : public ItemsTest {
protected:
    PoolShelf& Shelf(int copies, int held) {
        PoolShelf& shelf = Holder<PoolShelf>(kShelf);
        shelf.SetItemsGeneratedByOneItem(copies);
        for (int i = 0; i < held; ++i) Give(shelf, {Kind::Towel});
        return shelf;
    }
    void Deliver(PoolShelf& shelf) {
        ItemsHolderBase& player = Holder("ItemsHolderBase: {holderType: Player, canGiveToTypes: [Shelf]}");
        Give(player, {Kind::Towel});
        player.TryGiveBoxes(shelf);
        Settle(player, shelf);
    }
};

TEST_F(PoolShelfTest, OneDeliveryBringsItsCopiesUpToTheFreePlaces) {
    struct Case {
        int held;
        int expected;
    };
    // A delivery adds the towel itself plus its copies, up to five places. With 2 copies, 2 held
    // become 2 + 1 + 2 = 5 and none held become 3; with 4 held only the towel fits, so both copies
    // are dropped.
    for (const Case c : {Case{2, 5}, Case{4, 5}, Case{0, 3}}) {
        PoolShelf& shelf = Shelf(2, c.held);
        Deliver(shelf);
        EXPECT_EQ(shelf.CurrentBoxesCount(), c.expected) << "held " << c.held;
        EXPECT_FALSE(shelf.HasItemsInTransition());
        EXPECT_EQ(shelf.GetObject().Find("Indicator")->IsActive(), c.expected < 5);
        for (std::size_t i = 0; i < shelf.CurrentItems().size(); ++i) {
            const auto& item = shelf.CurrentItems()[i];
            EXPECT_TRUE(item->GetObject().IsActive());
            EXPECT_NEAR(item->Position().x, static_cast<float>(i), 1e-4f) << "item " << i << " at its place";
        }
        shelf.GetObject().Destroy();
    }
}

TEST_F(PoolShelfTest, DeliveriesToFillRoundUp) {
    struct Case {
        int copies;
        int held;
        int deliveries;
    };
    // The free places are divided by copies + 1 and rounded up: 2 copies and 1 held leave 4
    // places, and 4 / 3 gives 2 deliveries; 1 copy and none held give 5 / 2, so 3.
    for (const Case c : {Case{2, 1, 2}, Case{2, 4, 1}, Case{2, 5, 0}, Case{0, 2, 3}, Case{1, 0, 3}}) {
        PoolShelf& shelf = Shelf(c.copies, c.held);
        const auto needs = shelf.GetItemsToFill();
        // The towel entry stays in the result even when the shelf is full and the count is 0.
        ASSERT_EQ(needs.size(), 1u);
        EXPECT_EQ(needs.at(Kind::Towel), c.deliveries) << c.copies << " copies, " << c.held << " held";
        shelf.GetObject().Destroy();
    }
}

TEST_F(PoolShelfTest, TakesOnlyItsKindWhileAPlaceIsFree) {
    PoolShelf& shelf = Shelf(0, 4);
    EXPECT_FALSE(shelf.AdditemCondition()(Kind::Wood));
    EXPECT_TRUE(shelf.AdditemCondition()(Kind::Towel));
    Give(shelf, {Kind::Towel});
    EXPECT_FALSE(shelf.AdditemCondition()(Kind::Towel));
}

}  // namespace
