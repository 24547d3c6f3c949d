/*
 * Lays out the loader and a popup frame on several screen shapes and checks that nothing is cut
 * off. Each test gets the screen size as its parameter, the fixture spawns the interface root on
 * that screen, and a shared helper compares every rectangle and label with the canvas. Layout
 * happens while frames run, so a test runs frames after changing a text and before measuring it.
 */
#include "app/types/Types.h"
#include "core/ui/LoaderScreen.h"
#include "core/ui/LocalizedText.h"
#include "core/ui/UIController.h"
#include "support/Sandbox.h"

namespace {

constexpr std::string_view kRoot = R"(
use: ui/UIRoot
children:
  Popups:
    PopupManager:
      popups: [{type: SettingsPopup, popup: test/Framed}]
)";

/// Every label of `top` shows whole, and every rectangle stays on the canvas.
void ExpectAllShown(engine::Object& top, const engine::Box& canvas, std::string_view what) {
    for (const auto& rect : top.AllInChildren<engine::UiRect>()) {
        const engine::Box box = rect->CanvasBox();
        const std::string path = rect->GetObject().Path();
        if (rect->GetObject().Name() != "Dim" && rect->GetObject().Name() != "Splash") {
            // A box lies wholly inside the canvas exactly when cutting it to the canvas leaves it
            // unchanged. The two backdrops are exempt, as they may reach past the edges, but a
            // label on them would still be checked.
            EXPECT_TRUE(canvas.Intersect(box) == box) << what << " " << path;
        }
        if (const auto label = rect->GetObject().Get<engine::Label>()) {
            EXPECT_TRUE(label->Lines().fits) << what << " " << path << ": " << label->Text();
            // A label may shrink to fit, but text below size 15 counts as a failure.
            EXPECT_GE(label->Lines().size, 15) << what << " " << path;
        }
    }
}

class AspectsTest : public testing::TestWithParam<engine::Vec2> {
protected:
    AspectsTest()
        : sandbox({{"templates/test/Framed.yaml", "use: ui/PopupFrame\nPopupBase: {popupType: SettingsPopup}\n"}}) {
        // Set before the root is spawned, so its first layout already uses the tested size.
        sandbox.App().SetScreenSize(GetParam());
        AddAllTypes(sandbox.Types());
        sandbox.Spawn(std::string(kRoot));
        root = UIController::Instance().Get();
    }

    engine::Box CanvasOf(std::string_view name) {
        return root->GetObject().Find(name)->Get<engine::Canvas>()->CanvasBox();
    }

    Sandbox sandbox;
    UIController* root = nullptr;
};

TEST_P(AspectsTest, TheLoaderCoversTheScreenAndKeepsItsBarOnIt) {
    root->Initialize();
    sandbox.RunFrames();
    LoaderScreen& loader = root->Screens().Loader();
    const engine::Box canvas = CanvasOf("Loader");
    ExpectAllShown(loader.GetObject(), canvas, "Loader");
    const engine::Box splash = loader.GetObject().Find("Splash")->Get<engine::UiRect>()->CanvasBox();
    // The reverse of the helper's check: here the canvas must lie inside the splash, which may be
    // larger.
    EXPECT_TRUE(splash.Intersect(canvas) == canvas) << "the splash leaves a gap";
}

TEST_P(AspectsTest, APopupFrameShowsEveryTitleWhole) {
    root->Popups().Show(PopupType::SettingsPopup);
    PopupBase& popup = *root->Popups().ActivePopups().front();
    auto& title = *popup.GetObject().Find("Ribbon/Title")->Get<LocalizedText>();
    const engine::Box canvas = CanvasOf("Popups");
    // Walks the whole enum, so a new key whose name ends in _header is covered without a change
    // here.
    for (const LocalizationKeys key : engine::EnumValues<LocalizationKeys>()) {
        const std::string_view name = engine::EnumName(key);
        if (!name.ends_with("_header")) continue;
        title.SetValue(key);
        sandbox.RunFrames();
        ExpectAllShown(popup.GetObject(), canvas, name);
    }
    // The check sees a title that does not fit, even shrunk to the least size.
    title.SetValue(std::string("A title far too long for the ribbon of any popup"));
    sandbox.RunFrames();
    // Guards the loop above: if the fit flag were true for every text, those checks would pass
    // without proving anything.
    EXPECT_FALSE(title.Text().Lines().fits);
}

// Height to width these are 16:9, 20:9 and 4:3, so both a narrow and a wide screen are covered.
INSTANTIATE_TEST_SUITE_P(Screens, AspectsTest,
                         testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2400}, engine::Vec2{1536, 2048}));

}  // namespace
