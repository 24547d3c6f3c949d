/*
 * Checks how LocalizedText turns a format, a text or key and its parameters into what its Label
 * shows. The fixture gives the sandbox a few publisher messages, and Make spawns a Label that says
 * Designed, so a test can tell a replaced text from one left alone. The last test uses a plain
 * Sandbox instead, without the fixture's messages.
 */
#include "app/types/Types.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/TextPreparation.h"
#include "sdk/LumKit.h"
#include "support/Sandbox.h"

namespace {

class LocalizedTextTest : public testing::Test {
protected:
    // The raw string keeps both backslashes, so reading the JSON leaves a backslash followed by n
    // or N in upgrade_room; turning those into line breaks is left to the text preparation.
    LocalizedTextTest()
        : sandbox(
              {{"texts/en.json", "{}"},
               {"publisher.json",
                R"({"messages": {"button_get": "Get", "ui_level": "Level {n}", "upgrade_room": "Two\\nlines\\Nthree",
                        "zone_lock_req": "{n}/{n}", "button_go": "go {0}"}})"}}) {
        AddAllTypes(sandbox.Types());
    }

    // The fields are pasted in as an inline YAML map, so they are set before the component is
    // first asked for its text.
    LocalizedText& Make(std::string fields = "{}") {
        engine::Object& made = sandbox.Spawn("UiRect: {}\nLabel: {text: Designed}\nLocalizedText: " + fields);
        return *made.Get<LocalizedText>();
    }

    Sandbox sandbox;
};

TEST_F(LocalizedTextTest, PreparesTextsInOrder) {
    struct Case {
        std::string format;
        std::string text;
        LocalizedText::Params params;
        std::string shown;
    };
    // Each {n} is numbered from the left before it is filled: "{n}/{n}" becomes "{0}/{1}", and 3
    // and 5 make "3/5". With a format the text itself is value 0 and the parameters follow from 1,
    // so "{0}:{1}" with "a" and 7 gives "a:7".
    const Case cases[] = {
        {"", "{n}/{n}", {"3", "5"}, "3/5"},
        {"", "{n}/{n}", {"3"}, "{0}/{1}"},  // too few: the placeholders show
        {"", "a\\nb", {}, "a\nb"},
        {"x{0}", "5", {}, "x5"},
        {"{0}:{1}", "a", {"7"}, "a:7"},
        {"", "{0} and {oops}", {"x"}, "{0} and {oops}"},  // a broken placeholder shows the text unformatted
        {"", "{n}", {"{0}"}, "{0}"},                      // a value is filled in once and never read again
        {"", "{{x}}", {}, "{x}"},
    };
    LocalizedText& label = Make();
    for (const Case& test : cases) {
        // One label runs through all cases, so an empty format has to be set too, or the one
        // before it would still apply.
        label.SetFormat(test.format);
        label.SetValue(test.text, test.params);
        EXPECT_EQ(label.Text().Text(), test.shown) << test.format << " " << test.text;
    }
}

TEST_F(LocalizedTextTest, ShowsAKeysTextOnlyWhenTheSdkKnowsIt) {
    EXPECT_EQ(Make("{key: button_get}").Text().Text(), "Get");
    EXPECT_EQ(Make("{key: None}").Text().Text(), "Designed");
    LocalizedText& label = Make("{key: settings_popup_header}");  // a key the publisher settings lack
    EXPECT_EQ(label.Text().Text(), "Designed");

    label.SetValue(LocalizationKeys::ui_level, LocalizedText::IntParams{12});
    EXPECT_EQ(label.Text().Text(), "Level 12");
    label.SetValue(LocalizationKeys::None);
    EXPECT_EQ(label.Text().Text(), "Level 12");
    // Without parameters this only serves to store the key; the next call brings the 7 and no key.
    label.SetValue(LocalizationKeys::ui_level);
    label.SetValue(LocalizedText::Params{"7"});  // the stored key with new parameters
    EXPECT_EQ(label.Text().Text(), "Level 7");
    label.SetValue(LocalizationKeys::button_go, LocalizedText::Params{"now"});  // a remote text numbered already
    EXPECT_EQ(label.Text().Text(), "go now");
    label.SetValue(LocalizationKeys::upgrade_room);
    EXPECT_EQ(label.Text().Text(), "Two\nlines\nthree");

    EXPECT_EQ(LocalizedText::GetLocalizedText(LocalizationKeys::button_get), "Get");
    // The static lookup has no label to fall back on, so a key without a text gives an empty
    // string.
    EXPECT_EQ(LocalizedText::GetLocalizedText(LocalizationKeys::shop_popup_cash), "");
}

TEST_F(LocalizedTextTest, UpperCaseComesAfterTheParameters) {
    LocalizedText& label = Make("{key: zone_lock_req, isUpperCase: true}");
    // Upper-casing first would turn {n} into {N} and leave the values in lower case. The star
    // character has no case and passes through unchanged.
    label.SetValue(LocalizationKeys::zone_lock_req, LocalizedText::Params{"ab", "星c"});
    EXPECT_EQ(label.Text().Text(), "AB/星C");
}

TEST(LocalizedTexts, TheGameShipsAnEnglishTextForEveryKey) {
    Sandbox sandbox;
    for (const LocalizationKeys key : engine::EnumValues<LocalizationKeys>()) {
        if (key == LocalizationKeys::None) continue;
        EXPECT_FALSE(LocalizedText::GetLocalizedText(key).empty()) << engine::EnumName(key);
    }
    EXPECT_EQ(LocalizedText::GetLocalizedText(LocalizationKeys::button_no_thanks), "No thanks");
}

}  // namespace
