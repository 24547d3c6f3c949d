#pragma once

#include "TestPopup.h"
#include "app/types/Types.h"
#include "core/ui/UIController.h"
#include "support/Sandbox.h"

/// The shipped UI root with a few popups and a HUD of its own, registered as the game's owners would.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(engine::Vec2 screen = {540, 960});

    /// Shows a popup and returns what stands first in the active list afterwards.
    PopupManager& Popups() { return root->Popups(); }
    ScreenManager& Screens() { return root->Screens(); }
    TestPopup* Active(std::size_t index) const;
    std::vector<PopupType> ActiveTypes() const;
    /// Every state change heard, as "Type+" or "Type-".
    std::vector<std::string> heard;

    Sandbox sandbox;
    engine::Object* rootObject = nullptr;
    UIController* root = nullptr;
};
