#pragma once

#include "engine/base/Static.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace QV::UI {

/// The game-side exit dialog, opened from a control of the designer's: like the platform's, but it clears both
/// ads away while open and shows an interstitial of its own.
class PopupExitGame : public engine::Behaviour {
public:
    static constexpr std::string_view kInterstitial = "game_out";

    void OnCreate() override;
    void Show();
    void Hide();
    void QuitGame();

    static bool IsActive() { return *isActive; }

private:
    engine::Ref<engine::Button> btnSure;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static inline engine::Static<bool> isActive{false};

    DESIGNER_FIELDS(btnSure, btnCancel, btnClose)
};

}  // namespace QV::UI
