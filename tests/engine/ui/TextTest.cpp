/*
 * Checks how a label turns its text into placed glyphs: the choice of font, measuring, wrapping,
 * alignment, fitting to a box and keeping lines that are still valid. Show spawns a label from a
 * few YAML fields, and the tests read the result through Lines. Expected widths come from Width,
 * which adds up the font's advances without going through a label.
 */
#include "UiGame.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"

using engine::FontLibrary;
using engine::Label;
using engine::Service;
using engine::Vec2;

namespace {

/// A label in a box of its own on a 540 x 960 screen.
class Text : public UiGame {
public:
    // Spawns a new canvas on each call and leaves the earlier ones standing, so two labels can be
    // compared. The fields go inside the braces of Label: "text: Go" becomes Label: {text: Go}.
    Label& Show(std::string_view fields, Vec2 box) {
        engine::Object& top = Spawn(fmt::format(
            "Canvas: {{}}\nchildren:\n  Text: {{UiRect: {{size: [{}, {}]}}, Label: {{{}}}}}", box.x, box.y, fields));
        return *top.Find("Text")->Get<Label>();
    }
    // Advances are per unit of font size, hence the factor. Only the default font is asked, so
    // this does not suit text that needs the fallback.
    static float Width(std::string_view text, float size) {
        const engine::Font& font = Service<FontLibrary>().Get(FontLibrary::kDefaultFont);
        float width = 0;
        for (const char32_t code : engine::ToUtf32(text)) width += font.Advance(code) * size;
        return width;
    }
    // Rebuilds the lines from the glyphs: y grows upwards, so a lower baseline starts a new line.
    // The huge first baseline makes the first glyph open one. A character outside ASCII becomes a
    // single #, so the length of a line counts characters and not UTF-8 bytes. A label without
    // glyphs gives no lines.
    static std::vector<std::string> LineTexts(const Label& label) {
        std::vector<std::string> lines;
        float baseline = 1e9f;
        for (const engine::PlacedGlyph& glyph : label.Lines().glyphs) {
            if (glyph.origin.y < baseline - 1e-3f) lines.emplace_back();
            baseline = glyph.origin.y;
            lines.back() += glyph.code < 0x80 ? std::string(1, static_cast<char>(glyph.code)) : "#";
        }
        // spaces at the end of a line take no room, wherever they stand
        for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
        return lines;
    }
};

}  // namespace

TEST(Text, FindsTheGameFontAndFallsBackForChinese) {
    Text game;
    const engine::Font& dosis = Service<FontLibrary>().Get(FontLibrary::kDefaultFont);
    EXPECT_TRUE(dosis.IsLoaded());
    EXPECT_TRUE(dosis.HasGlyph('A'));
    EXPECT_FALSE(dosis.HasGlyph(U'酒'));
    Label& label = game.Show("text: 'A酒'", {300, 100});
    ASSERT_EQ(label.Lines().glyphs.size(), 2u);
    // Fonts are told apart by address, so the library has to hand out the same object each time.
    EXPECT_EQ(label.Lines().glyphs[0].font, &dosis);
    EXPECT_EQ(label.Lines().glyphs[1].font, &Service<FontLibrary>().Fallback());
    EXPECT_GT(label.Lines().glyphs[1].advance, 0);

    // Announced ahead of the label that names the missing font; its one letter must still be set.
    ExpectError("No font called NoSuchFont");
    EXPECT_EQ(game.Show("text: A, font: NoSuchFont", {100, 100}).Lines().glyphs.size(), 1u);
}

TEST(Text, MeasuresTheSameAtEverySize) {
    Text game;
    Label& label = game.Show("text: Check in, fontSize: 15", {300, 100});
    const Vec2 small = label.Measure();
    // 45 is three times 15, so both sides of the measure must grow by three.
    label.SetFontSize(45);
    const Vec2 large = label.Measure();
    EXPECT_NEAR(large.x, small.x * 3, 1e-3f);
    EXPECT_NEAR(large.y, small.y * 3, 1e-3f);
    EXPECT_NEAR(small.x, Text::Width("Check in", 15), 1e-3f);
}

TEST(Text, WrapsAtSpacesBetweenChineseCharactersAndInsideLongWords) {
    Text game;
    const float size = 30;
    // The spare 1 keeps rounding from pushing the last letter of "Rooms are" to the next line.
    const float room = Text::Width("Rooms are", size) + 1;
    // The lines are compared only for cases that reach the end of the loop. The long word and the
    // Chinese text take their expectation from the font's widths instead.
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Rooms are ready now", {"Rooms are", "ready now"}},
        {"Rooms are", {"Rooms are"}},
        {"Rooms   are", {"Rooms", "are"}},
        {"Rooms\\nare", {"Rooms", "are"}},
        {"Roomsareready", {"Roomsarer", "eady"}},
        {"酒店酒店酒店酒店酒店酒店酒店", {"######", "######", "##"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // In double quotes YAML reads a backslash and an n as a line break.
        Label& label = game.Show(fmt::format("text: \"{}\", fontSize: {}", c.text, size), {room, 500});
        if (c.text.starts_with("Roomsare")) {
            // breaks where the next letter no longer fits
            std::string first;
            for (const char letter : c.text) {
                if (Text::Width(first + letter, size) > room) break;
                first += letter;
            }
            EXPECT_EQ(Text::LineTexts(label).front(), first);
            continue;
        }
        if (c.text.starts_with("酒")) {
            const float wide = Service<FontLibrary>().Fallback().Advance(U'酒') * size;
            // Rounds down to whole characters: a room of 130 and characters 20 wide give 6 to a
            // line.
            const int perLine = static_cast<int>(room / wide);
            const auto lines = Text::LineTexts(label);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(static_cast<int>(lines.front().size()), perLine);
            continue;
        }
        EXPECT_EQ(Text::LineTexts(label), c.lines);
        EXPECT_LE(label.Lines().extent.x, room);
    }
}

TEST(Text, AlignsLinesInTheBox) {
    Text game;
    const float width = Text::Width("Go", 30);
    for (const float x : {0.0f, 0.5f, 1.0f}) {
        Label& label = game.Show(fmt::format("text: Go, align: [{}, 1]", x), {200, 100});
        // The free width is shared out by x: a text 40 wide starts at 0, 80 or 160 in the box of
        // 200.
        EXPECT_NEAR(label.Lines().glyphs.front().origin.x, (200 - width) * x, 1e-3f);
    }
    Label& top = game.Show("text: Go, align: [0, 1]", {200, 100});
    Label& bottom = game.Show("text: Go, align: [0, 0]", {200, 100});
    // Align y is 1 at the top and 0 at the bottom, so the two baselines lie the whole free height
    // apart: 64 for a text 36 high in the box of 100.
    EXPECT_NEAR(top.Lines().glyphs.front().origin.y - bottom.Lines().glyphs.front().origin.y,
                100 - top.Lines().extent.y, 1e-3f);
}

TEST(Text, ShrinksToTheLargestSizeThatFits) {
    Text game;
    const Vec2 box{200, 60};
    Label& label = game.Show("text: Collect the money, bestFit: true, minSize: 15, maxSize: 60", box);
    const engine::TextLines& lines = label.Lines();
    EXPECT_TRUE(lines.fits);
    EXPECT_GT(lines.size, 15);
    EXPECT_LT(lines.size, 60);
    EXPECT_LE(lines.extent.x, box.x);
    EXPECT_LE(lines.extent.y, box.y);
    // One unit more must overflow, which shows that the size found is less than one unit short of
    // the largest that fits.
    engine::TextStyle bigger{&Service<FontLibrary>().Get(FontLibrary::kDefaultFont), lines.size + 1};
    EXPECT_FALSE(engine::SetLines(engine::ParseRichText(label.Text()), bigger, box).fits);

    // a short text takes the largest size, and one that cannot fit takes the smallest
    EXPECT_EQ(game.Show("text: '1', bestFit: true, minSize: 15, maxSize: 40", box).Lines().size, 40);
    Label& crowded = game.Show("text: 'a b c d e f g h i j k l m n o p', bestFit: true, minSize: 15", {20, 20});
    EXPECT_EQ(crowded.Lines().size, 15);
    EXPECT_FALSE(crowded.Lines().fits);
}

TEST(Text, SetsItsLinesAgainOnlyWhenSomethingChanged) {
    Text game;
    Label& label = game.Show("text: '<color=#FF0000>5</color> <sprite=0>', wrap: false", {300, 100});
    const engine::TextLines* first = &label.Lines();
    // The digit, the space and the sprite; the colour tags make no glyph of their own.
    EXPECT_EQ(first->glyphs.size(), 3u);
    EXPECT_TRUE(first->glyphs[0].color.has_value());
    EXPECT_EQ(first->glyphs[2].sprite, 0);
    EXPECT_EQ(&label.Lines(), first);
    // Copied now, because the lines behind the pointer may be set again once the box changes.
    const float before = first->glyphs[0].origin.x;
    label.GetObject().Get<engine::UiRect>()->SetSizeAdded({400, 100});
    EXPECT_NE(label.Lines().glyphs[0].origin.x, before);
    label.SetText("50");
    EXPECT_EQ(label.Lines().glyphs.size(), 2u);
    EXPECT_EQ(label.Length(), 2);
}
