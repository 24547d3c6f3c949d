/*
 * Rows, columns, grids and nested layouts are run on small children, and the resulting boxes are
 * compared with sums of sizes, spacing and padding. Arranged builds the common tree, whose
 * inactive 500 x 500 child would upset every sum if it were counted. Boxes are read only after a
 * frame has run or Rebuild has been called, since that is when the children are placed.
 */
#include "UiGame.h"
#include "engine/ui/Layout.h"

using engine::Vec2;

namespace {

/// Three children of different sizes under a layout in the middle of the screen.
engine::Object& Arranged(UiGame& game, std::string_view layout, std::string_view rect = "size: [300, 300]") {
    // The rectangle fills the first placeholder and the layout the second, the reverse of the
    // parameter order.
    return game.Spawn(fmt::format(R"(
Canvas: {{}}
children:
  List:
    UiRect: {{{}}}
    Layout: {{{}}}
    children:
      A: {{UiRect: {{size: [40, 20]}}}}
      B: {{UiRect: {{size: [60, 30]}}}}
      Hidden: {{UiRect: {{size: [500, 500]}}, active: false}}
      C: {{UiRect: {{size: [20, 10]}}}}
)",
                                  rect, layout));
}

}  // namespace

TEST(Layout, RowsAndColumnsFitWhatTheyHold) {
    UiGame game;
    engine::Object& top = Arranged(
        game, "kind: Row, spacing: 5, padding: [10, 20, 4, 6], align: [0, 0.5], fitWidth: true, fitHeight: true");
    game.RunFrames();
    // 10 + 40 + 5 + 60 + 5 + 20 + 20 across, 4 + 30 + 6 down; the inactive child takes no room
    const engine::Box list = game.Box(top, "List");
    EXPECT_TRUE(list == std::pair(Vec2{270 - 80, 480 - 20}, Vec2{270 + 80, 480 + 20}));
    // The last two paddings are top 4 and bottom 6. The row's inner height is B's 30, so A, 20
    // high and aligned to the middle, starts at 6 + (30 - 20) / 2 = 11.
    EXPECT_TRUE(game.Box(top, "List/A") == std::pair(list.min + Vec2{10, 11}, list.min + Vec2{50, 31}));
    EXPECT_TRUE(game.Box(top, "List/B") == std::pair(list.min + Vec2{55, 6}, list.min + Vec2{115, 36}));
    EXPECT_TRUE(game.Box(top, "List/C") == std::pair(list.min + Vec2{120, 16}, list.min + Vec2{140, 26}));

    engine::Object& column = Arranged(game, "kind: Column, spacing: 10, stretch: true, fitHeight: true");
    // Rebuild places the children at once, without waiting for a frame.
    column.Find("List")->Get<engine::Layout>()->Rebuild();
    const engine::Box box = game.Box(column, "List");
    // The height is 20 + 10 + 30 + 10 + 10 = 80. The width is not fitted and stays 300, and
    // stretch gives each child all of it.
    EXPECT_EQ(box.Size(), (Vec2{300, 80}));
    EXPECT_TRUE(game.Box(column, "List/A") == std::pair(Vec2{box.min.x, box.max.y - 20}, box.max));
    EXPECT_TRUE(game.Box(column, "List/C") == std::pair(box.min, Vec2{box.max.x, box.min.y + 10}));
}

TEST(Layout, GridsFillRowsFromTheTopLeft) {
    struct Case {
        const char* layout;
        Vec2 fitted;
        Vec2 cOffset;  // where C's top left lies from the grid's
    };
    // In the first row a third cell would need 3 x 100 + 2 x 50 = 400, so C starts a second line,
    // 100 + 10 below the top. In the last, three cells and two paddings of 5 make 310, and C lies
    // 5 + 200 down.
    const Case cases[] = {
        // 300 wide takes two cells of 100 with 50 between
        {"kind: Grid, cellSize: 100, spacing: [50, 10], fitHeight: true", {300, 210}, {0, 110}},
        {"kind: Grid, cellSize: 100, columns: 3, fitWidth: true, fitHeight: true", {300, 100}, {200, 0}},
        {"kind: Grid, cellSize: 100, columns: 1, padding: 5, fitWidth: true, fitHeight: true", {110, 310}, {5, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        UiGame game;
        engine::Object& top = Arranged(game, c.layout);
        game.RunFrames();
        const engine::Box grid = game.Box(top, "List");
        EXPECT_EQ(grid.Size(), c.fitted);
        const engine::Box cell = game.Box(top, "List/C");
        EXPECT_EQ(cell.Size(), Vec2{100});
        // Offsets in the table count downwards while y grows upwards, hence the top edges and the
        // minus sign.
        EXPECT_TRUE(Vec2(cell.min.x, cell.max.y) - Vec2(grid.min.x, grid.max.y) == (Vec2{c.cOffset.x, -c.cOffset.y}));
    }
}

TEST(Layout, NestedLayoutsAreMeasuredBeforeTheirParents) {
    UiGame game;
    engine::Object& top = game.Spawn(R"(
Canvas: {}
children:
  Outer:
    UiRect: {}
    Layout: {kind: Column, fitWidth: true, fitHeight: true}
    children:
      Inner:
        UiRect: {}
        Layout: {kind: Row, fitWidth: true, fitHeight: true, spacing: 2}
        children:
          A: {UiRect: {size: [10, 10]}}
          B: {UiRect: {size: [10, 10]}}
      Under: {UiRect: {size: [5, 5]}}
)");
    game.RunFrames();
    // Inner comes to 10 + 2 + 10 = 22 by 10, and Under adds 5 to the height. Measuring Outer first
    // would use the size Inner had before it was fitted.
    EXPECT_EQ(game.Box(top, "Outer").Size(), (Vec2{22, 15}));
}
