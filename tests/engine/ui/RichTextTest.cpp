/*
 * Marked-up strings are parsed and written back in a compact notation, so each case is a pair of
 * strings. Anything that is not a well-formed tag must come back character by character.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using engine::Color;
using engine::ParseRichText;
using engine::RichChar;

namespace {

/// The characters back as text, with a colour written as r, g or x (none) after each, and a sprite as [n].
std::string Describe(const std::vector<RichChar>& chars) {
    std::string out;
    for (const RichChar& c : chars) {
        if (c.sprite >= 0) {
            out += fmt::format("[{}]", c.sprite);
        } else {
            // The plus turns the character type into a plain integer, which the hex format needs.
            out += c.code < 0x80 ? std::string(1, static_cast<char>(c.code)) : fmt::format("U+{:X}", +c.code);
        }
        // Only the red channel is looked at, so every colour without full red reads as g.
        out += !c.color ? "x" : c.color->r == 1 ? "r" : "g";
    }
    return out;
}

}  // namespace

TEST(RichText, ReadsColourAndSpriteTagsAndLeavesTheRestAsWritten) {
    // Colours nest: in the second case the inner closing tag returns c to red, and the outer one
    // leaves d without a colour.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b</color>c", "axbrcx"},
        {"<color=#FF000080>a<color=#00FF00>b</color>c</color>d", "arbgcrdx"},
        {"x<sprite=0>y<sprite=12>", "xx[0]xyx[12]x"},
        {"<color=#FF0000><sprite=1></color>", "[1]r"},
        // what is not one of the tags is text
        {"<b>a", "<xbx>xax"},
        {"<color=red>a", "<xcxoxlxoxrx=xrxexdx>xax"},
        {"<color=#FF0000", "<xcxoxlxoxrx=x#xFxFx0x0x0x0x"},
        {"<sprite=-1><sprite=>", "<xsxpxrxixtxex=x-x1x>x<xsxpxrxixtxex=x>x"},
        {"1 < 2", "1x x<x x2x"},
        {"</color>a", "ax"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(ParseRichText(text)), expected) << text;
    // With false, even a valid tag stays text.
    EXPECT_EQ(Describe(ParseRichText("<color=#FF0000>a", false)), "<xcxoxlxoxrx=x#xFxFx0x0x0x0x>xax");
}

TEST(RichText, DecodesUtf8AndReplacesWhatIsNot) {
    EXPECT_EQ(Describe(ParseRichText("酒店a")), "U+9152xU+5E97xax");
    // These are the first two of the three bytes of U+9152; the cut-off sequence gives one
    // replacement character, not two.
    EXPECT_EQ(Describe(ParseRichText("\xE9\x85")), "U+FFFDx");
    // The literal is split because a hex escape would otherwise take the letter a as another
    // digit.
    EXPECT_EQ(Describe(ParseRichText("\xFF"
                                     "a")),
              "U+FFFDxax");
}
