#pragma once

#include "engine/base/Static.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// The platform's exit dialog, opened by the back key: it pauses the game, puts the native ad in place of a showing
/// mini video, and quits through the platform. Where the platform has an exit page of its own, that opens instead.
class QvExit : public QvItems {
public:
    static constexpr std::string_view kInterstitial = "exit_game";

    void Init() override;
    /// Takes no arguments.
    void Show(const ShowArgs& args) override;
    void Hide() override;
    void Quit();

    static bool IsActive() { return *isActive; }

private:
    engine::Ref<engine::Button> btnSure;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool hasShownMiniVideo = false;

    static inline engine::Static<bool> isActive{false};

    DESIGNER_FIELDS_WITH(QvItems, btnSure, btnCancel, btnClose)
};

}  // namespace QV::UI
