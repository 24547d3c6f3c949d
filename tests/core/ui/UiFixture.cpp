/*
 * Builds the UI root that the tests share and records what its popups do. kFiles holds small
 * templates and a splash picture, and kRoot extends the shipped root with lists that lead from a
 * type to one of those templates. Active and ActiveTypes read the manager's active list afresh at
 * each call.
 */
#include "UiFixture.h"

namespace {

// The popupType in a template must match the type that kRoot lists it under, since the tests
// compare what a popup reports with what they asked for.
const Sandbox::Files kFiles = {
    {"templates/test/Settings.yaml", "UiRect: {}\nTestPopup: {popupType: SettingsPopup}\n"},
    {"templates/test/Map.yaml", "UiRect: {}\nTestPopup: {popupType: MapPopup}\n"},
    {"templates/test/Slow.yaml", "UiRect: {}\nTestPopup: {popupType: StarsPopup, slowHide: true}\n"},
    {"templates/test/SelfClosing.yaml", "UiRect: {}\nTestPopup: {popupType: OfferPopup, closeOnCreate: true}\n"},
    {"templates/test/Hud.yaml", "UiRect: {}\nScreenBase: {screenType: Hud}\n"},
    {"streaming/Promo.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 160" width="90" height="160">)"
                            R"(<rect width="90" height="160" fill="#FFC233"/></svg>)"},
};

constexpr std::string_view kRoot = R"(
use: ui/UIRoot
children:
  Popups:
    PopupManager:
      popups:
        - {type: SettingsPopup, popup: test/Settings}
        - {type: MapPopup, popup: test/Map}
        - {type: StarsPopup, popup: test/Slow}
        - {type: OfferPopup, popup: test/SelfClosing}
  Screens:
    ScreenManager:
      screens:
        - {type: Hud, screen: test/Hud}
)";

}  // namespace

// The order matters: the types must be registered before the YAML that names them is spawned, and
// the root must exist before Popups can be used to listen. A shown SettingsPopup is recorded as
// "SettingsPopup+", a closed one as "SettingsPopup-".
UiFixture::UiFixture(engine::Vec2 screen) : sandbox(kFiles) {
    sandbox.App().SetScreenSize(screen);
    AddAllTypes(sandbox.Types());
    sandbox.Types().Add<TestPopup>();
    rootObject = &sandbox.Spawn(std::string(kRoot));
    root = UIController::Instance().Get();
    Popups().OnPopupStateChanged.Add(rootObject, [this](PopupType type, bool shown) {
        heard.push_back(std::string(engine::EnumName(type)) + (shown ? "+" : "-"));
    });
}

// Gives null for an index past the end as well as for a popup that is not a TestPopup.
TestPopup* UiFixture::Active(std::size_t index) const {
    const auto& active = root->Popups().ActivePopups();
    return index < active.size() ? dynamic_cast<TestPopup*>(active[index].Get()) : nullptr;
}

std::vector<PopupType> UiFixture::ActiveTypes() const {
    std::vector<PopupType> types;
    for (const auto& popup : root->Popups().ActivePopups()) types.push_back(popup->GetPopupType());
    return types;
}
