#include "UiGame.h"
#include "engine/ui/ScrollList.h"

using engine::Vec2;

namespace {

/// A viewport 300 high over a column of ten entries of 100, the first at the top; each entry is a button.
class List : public UiGame {
public:
    explicit List(std::string_view fields = "") {
        top = &Spawn(fmt::format(R"(
Canvas: {{}}
children:
  View:
    UiRect: {{size: [200, 300]}}
    HitArea: {{}}
    ClipRect: {{}}
    ScrollList: {{content: Content{}}}
    children:
      Content:
        UiRect: {{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 0]}}
        Layout: {{kind: Column, stretch: true, fitHeight: true}}
        children:
          Entry: {{UiRect: {{size: [200, 100]}}, Image: {{}}, Button: {{}}, repeat: {{count: 10, step: 0}}}}
)",
                                 fields));
        RunFrames();
    }
    /// The top of the content, from the viewport's top.
    float Scrolled() { return Box(*top, "View/Content").max.y - Box(*top, "View").max.y; }
    void Drag(Vec2 from, float by, int steps) {
        Press(from);
        for (int step = 1; step <= steps; ++step) MoveTo(from + Vec2{0, by * static_cast<float>(step) / steps});
        Release(from + Vec2{0, by});
    }

    engine::Object* top;
    static constexpr Vec2 kMiddle{270, 480};
};

}  // namespace

TEST(ScrollList, DragsTheContentAndKeepsItWithinTheEdges) {
    List game(", inertia: false");
    EXPECT_FLOAT_EQ(game.Scrolled(), 0);
    std::string clicks;
    auto& first = *game.top->Find("View/Content/Entry_1")->Get<engine::Button>();
    first.OnClick.Add(&first, [&] { clicks += "1"; });

    game.Drag(List::kMiddle, 150, 3);
    EXPECT_NEAR(game.Scrolled(), 150, 1e-3f);
    EXPECT_EQ(clicks, "") << "the entry under the finger does not click when the list is dragged";

    // the first entry is now above the viewport: a press there finds nothing, though the entry lies under it
    auto& system = engine::Service<engine::UiSystem>();
    EXPECT_EQ(system.TopmostAt({270, 480 + 160}), nullptr);

    game.Drag(List::kMiddle, 2000, 4);
    EXPECT_NEAR(game.Scrolled(), 700, 1e-3f) << "the last entry stops at the bottom edge";
    game.Drag(List::kMiddle, -5000, 4);
    EXPECT_NEAR(game.Scrolled(), 0, 1e-3f);

    game.Tap(List::kMiddle + Vec2{0, 120});
    EXPECT_EQ(clicks, "1");
}

TEST(ScrollList, GlidesOnAfterAFlickAndComesToRest) {
    List game;
    game.Drag(List::kMiddle, 120, 3);
    const float released = game.Scrolled();
    auto& list = *game.top->Find("View")->Get<engine::ScrollList>();
    EXPECT_GT(list.Velocity().y, 0);
    game.Run(0.2f);
    EXPECT_GT(game.Scrolled(), released);
    ASSERT_TRUE(game.RunUntil([&] { return list.Velocity() == Vec2{0}; }, 10));
    EXPECT_LE(game.Scrolled(), 700 + 1e-3f);
}
