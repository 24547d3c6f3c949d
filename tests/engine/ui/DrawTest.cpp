/*
 * Interface trees are spawned, their mesh is built without a renderer, and its triangles, colours
 * and batches are measured. Drawn() collects what all active canvases emit at that moment, so a
 * test that spawns a second tree first switches off what it no longer wants measured. Area and
 * Bounds reduce a mesh to numbers that can be worked out by hand from the 540 x 960 canvas, whose
 * centre is at (270, 480). The last tests give UiGame files by path and content to cover how
 * sprites are found and read.
 */
#include "UiGame.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMesh.h"

using engine::Image;
using engine::Service;
using engine::UiMesh;
using engine::Vec2;

namespace {

/// The area the mesh covers, in screen pixels.
float Area(const UiMesh& mesh) {
    // Sums half the cross product of two edges of each triangle. The absolute value makes winding
    // irrelevant, and triangles that overlap count twice.
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t at = 0; at + 2 < i.size(); at += 3) {
        const Vec2 a = v[i[at]].position, b = v[i[at + 1]].position, c = v[i[at + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

engine::Box Bounds(const UiMesh& mesh) {
    // Starts inside out so that the first vertex sets both corners; a mesh without vertices
    // returns this inverted box.
    engine::Box box{Vec2{1e9f}, Vec2{-1e9f}};
    for (const engine::UiVertex& vertex : mesh.Vertices()) {
        box.min = glm::min(box.min, vertex.position);
        box.max = glm::max(box.max, vertex.position);
    }
    return box;
}

UiMesh Drawn() {
    // Each call builds a fresh mesh from the present state, so call it again after a change.
    UiMesh mesh;
    Service<engine::UiSystem>().BuildMesh(mesh);
    return mesh;
}

}  // namespace

TEST(Drawing, FillsBarsAndRingsPartOfTheWay) {
    struct Case {
        const char* fields;
        // Half a turn covers exactly half the box by symmetry, but other radial amounts need not
        // cover their share of the area.
        float share;  // of the 200 x 100 box
    };
    const Case cases[] = {
        {"kind: Simple", 1},
        {"kind: Filled, fillMethod: Horizontal, fillAmount: 0.25", 0.25f},
        {"kind: Filled, fillMethod: Vertical, fillOrigin: 1, fillAmount: 0.6", 0.6f},
        {"kind: Filled, fillMethod: Radial, fillAmount: 0.5", 0.5f},
        {"kind: Filled, fillMethod: Radial, fillAmount: 0.125, fillOrigin: 2", 0},
        {"kind: Filled, fillMethod: Radial, fillAmount: 1", 1},
        {"kind: Filled, fillMethod: Radial, fillAmount: 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        UiGame game;
        game.Spawn(
            fmt::format("Canvas: {{}}\nchildren:\n  Bar: {{UiRect: {{size: [200, 100]}}, Image: {{{}}}}}", c.fields));
        const UiMesh mesh = Drawn();
        // The share of 0 in this row is never compared. The wedge is a triangle from the centre
        // with legs of 50 and 50, so 1250 pixels, where an eighth of the box's area would be 2500.
        if (std::string_view(c.fields).find("0.125") != std::string_view::npos) {
            // an eighth of a turn clockwise from the top of a 200 x 100 box ends on the top edge, 50 to the right
            EXPECT_NEAR(Area(mesh), 0.5f * 50 * 50, 1);
            continue;
        }
        EXPECT_NEAR(Area(mesh), c.share * 200 * 100, 1);
    }
}

TEST(Drawing, SlicesKeepTheirBordersAndAspectIsKept) {
    UiGame game;
    auto& top = game.Spawn(R"(
Canvas: {}
children:
  Panel: {UiRect: {size: [400, 100]}, Image: {kind: Sliced, slice: [10, 10, 20, 20]}}
)");
    Image& image = *top.Find("Panel")->Get<Image>();
    image.SetSprite(engine::SpriteAsset(engine::Sprite::Plain({64, 64})));
    UiMesh mesh = Drawn();
    // Three columns by three rows give nine quads, each of two triangles and so six indices: 54 in
    // all.
    EXPECT_EQ(mesh.Indices().size(), 9u * 6);
    EXPECT_NEAR(Area(mesh), 400 * 100, 1);
    // the left column is as wide as the border, whatever the width: its quads end at x = 70 + 10
    const float left = Bounds(mesh).min.x;
    EXPECT_TRUE(std::any_of(mesh.Vertices().begin(), mesh.Vertices().end(),
                            [&](const engine::UiVertex& v) { return std::abs(v.position.x - (left + 10)) < 1e-3f; }));

    // Bounds spans the whole mesh, so the panel must be gone before the icon is measured.
    top.Find("Panel")->SetActive(false);
    game.Spawn("Canvas: {}\nchildren:\n  Icon: {UiRect: {size: [400, 100]}, Image: {preserveAspect: true}}")
        .Find("Icon")
        ->Get<Image>()
        ->SetSprite(engine::SpriteAsset(engine::Sprite::Plain({64, 32})));
    // A 2:1 sprite in a 400 x 100 box is limited by the height: it becomes 200 x 100, centred, so
    // x runs from 270 - 100 to 270 + 100.
    EXPECT_TRUE(Bounds(Drawn()) == std::pair(Vec2{170, 430}, Vec2{370, 530}));
}

TEST(Drawing, ClipsToTheClipRectAndKeepsThePointerOutside) {
    UiGame game;
    auto& top = game.Spawn(R"(
Canvas: {}
children:
  Window:
    UiRect: {size: [100, 100]}
    ClipRect: {}
    children:
      Wide: {UiRect: {size: [300, 50]}, Image: {}, Button: {}}
)");
    const UiMesh mesh = Drawn();
    // Wide would run from x = 120 to 420, but the window cuts it to 220 to 320. Its height of 50
    // is less than the window's 100 and stays whole.
    EXPECT_TRUE(Bounds(mesh) == std::pair(Vec2{220, 455}, Vec2{320, 505}));
    EXPECT_NEAR(Area(mesh), 100 * 50, 1e-2f);
    auto& system = Service<engine::UiSystem>();
    // Both points lie within Wide's own rectangle; only the first is also inside the window.
    EXPECT_NE(system.TopmostAt({270, 480}), nullptr);
    EXPECT_EQ(system.TopmostAt({350, 480}), nullptr) << "the part cut away takes no press";
    (void)top;
}

TEST(Drawing, RunsThatShareATextureTakeOneBatch) {
    UiGame game;
    game.Spawn(R"(
Canvas: {}
children:
  Back: {UiRect: {size: [300, 100]}, Image: {}}
  Title: {UiRect: {size: [300, 100]}, Label: {text: Hotel, outlineWidth: 3, shadowOffset: [0, -4]}}
  Price: {UiRect: {size: [300, 100]}, Label: {text: '150'}}
  Front: {UiRect: {size: [100, 100]}, Image: {}}
)");
    const UiMesh mesh = Drawn();
    // Title and Price follow each other and share the glyph atlas, so they merge. Back and Front
    // both have no texture but stay apart, because the text lies between them and joining them
    // would change what covers what.
    ASSERT_EQ(mesh.Batches().size(), 3u);
    EXPECT_EQ(mesh.Batches()[0].texture, nullptr);
    EXPECT_EQ(mesh.Batches()[1].texture, &Service<engine::GlyphAtlas>().Texture());
    // shadow, outline and face of five letters, then three digits
    EXPECT_EQ(mesh.Batches()[1].indexCount, (3u * 5 + 3) * 6);
    EXPECT_EQ(mesh.Batches()[2].texture, nullptr);
}

TEST(Drawing, FollowsTheScreensPixels) {
    UiGame game({1080, 1920});
    game.Spawn("Canvas: {}\nchildren:\n  Full: {UiRect: {anchorMin: 0, anchorMax: 1, size: 0}, Image: {}}");
    // The canvas is 540 x 960 units here, so the doubled bounds show that vertices are in screen
    // pixels.
    EXPECT_TRUE(Bounds(Drawn()) == std::pair(Vec2{0}, Vec2{1080, 1920}));
}

TEST(Drawing, GroupsFadeTheirSubtreeAndButtonsTintWithoutReplacingTheImage) {
    UiGame game;
    auto& top = game.Spawn(R"(
Canvas: {}
children:
  Popup:
    UiRect: {}
    CanvasGroup: {alpha: 0.5}
    children:
      Card:
        UiRect: {}
        CanvasGroup: {alpha: 0.5}
        children:
          Buy: {UiRect: {}, Image: {}, Button: {disabledColor: "#808080"}}
)");
    game.RunFrames();
    // Alphas of nested groups multiply: 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(Drawn().Vertices().front().color.a, 0.25f, 1e-4f);
    auto& popup = *top.Find("Popup")->Get<engine::CanvasGroup>();
    engine::Tweens::Fade(popup, 0, 0.1f);
    game.Run(0.2f);
    // At zero alpha no vertices are emitted at all, rather than invisible ones.
    EXPECT_TRUE(Drawn().Vertices().empty()) << "a popup faded out draws nothing";
    // The popup must show again, or the checks on the button below would find no vertex to read.
    popup.SetAlpha(0.5f);

    // what a game button does when it goes out of use: its own sprite and colour first, then the engine button
    Image& image = *top.Find("Popup/Card/Buy")->Get<Image>();
    const engine::SpriteAsset greyed(engine::Sprite::Plain({10, 10}));
    image.SetSprite(greyed);
    image.SetColor({1, 0, 0, 1});
    top.Find("Popup/Card/Buy")->Get<engine::Button>()->SetInteractable(false);
    game.RunFrames();
    EXPECT_EQ(image.GetSprite(), greyed);
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 1}));
    // The tint multiplies the image's colour only in the mesh: red is 1 x 0x80 / 255, about 0.502,
    // and green stays 0. The image itself keeps the sprite and colour set above.
    const engine::Color shown = Drawn().Vertices().front().color;
    EXPECT_NEAR(shown.r, 128 / 255.0f, 1e-3f);
    EXPECT_NEAR(shown.g, 0, 1e-3f);
    EXPECT_EQ(Drawn().Batches().front().texture, greyed.Get()->texture.get());
}

TEST(Drawing, AMissingSpriteFailsTheDataAndABrokenOneShowsNothing) {
    UiGame game({540, 960}, {{"textures/ui/Broken.svg", "<svg this is not"}, {"icons/Coin.svg", R"(
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="29" fill="#FFC233"/></svg>
)"}});
    try {
        game.Spawn("Canvas: {}\nchildren:\n  Icon: {UiRect: {}, Image: {sprite: ui/Nowhere}}");
        ADD_FAILURE() << "a sprite that is not there loaded";
    } catch (const engine::DataError& error) {
        // The error must point at the place in the data: the sprite is named on the third line of
        // the spawned text.
        EXPECT_THAT(error.what(), testing::HasSubstr(":3: sprite"));
    }

    // icons are found before textures
    auto& coin =
        *game.Spawn("Canvas: {}\nchildren:\n  Icon: {UiRect: {}, Image: {sprite: Coin}}").Find("Icon")->Get<Image>();
    ASSERT_NE(coin.GetSprite().Get(), nullptr);
    // The sprite's size is the width and height the SVG declares.
    EXPECT_EQ(coin.GetSprite().Get()->size, Vec2{64});
    // The coin would otherwise put vertices into the mesh that is expected to be empty below.
    coin.GetObject().SetActive(false);

    // Unlike a missing file, a broken one does not throw from Spawn: the error is announced as
    // expected, and the image then adds nothing to the mesh.
    ExpectError("Broken.svg");
    game.Spawn("Canvas: {}\nchildren:\n  Icon: {UiRect: {}, Image: {sprite: ui/Broken}}");
    {
        const LibraryAllocations errorText;
        EXPECT_TRUE(Drawn().Vertices().empty());
    }
    EXPECT_TRUE(Drawn().Vertices().empty()) << "and says so once";
}

// A picture that models print can also be an interface sprite; whichever is read first, each gets its own kind.
TEST(Drawing, APictureOfTheModelsServesAsASpriteToo) {
    UiGame game({540, 960}, {{"textures/test/Swatch.svg", R"(
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16"><rect width="32" height="16" fill="#FF7F6E"/></svg>
)"}});
    // Picture and sprite are asked for under the same name, picture first, so a cache that looked
    // at the name alone would mix up the two kinds. The picture is 128 wide, four times the SVG's
    // 32, while the sprite reports the SVG's own size.
    const engine::Asset<engine::Picture> picture("test/Swatch");
    ASSERT_TRUE(picture.Shared());
    EXPECT_EQ(picture.Shared()->Image().width, 128);
    const engine::SpriteAsset sprite("test/Swatch");
    ASSERT_NE(sprite.Get(), nullptr);
    EXPECT_EQ(sprite.Get()->size, (engine::Vec2{32, 16}));
}
