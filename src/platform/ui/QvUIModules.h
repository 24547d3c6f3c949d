#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Static.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// A canvas of the platform's own interface; its type decides what it does. The general root lives for the whole
/// run, registers the platform items by type, hands the platform code its toast and ad frames, and opens the exit
/// on the back key. The other types are the small feedback, more-games and loading canvases of their scenes.
class QvUIModules : public engine::Behaviour {
public:
    static constexpr std::string_view kTestTip = "测试";
    static constexpr std::string_view kCheatChild = "Cheat";

    void OnCreate() override;
    void OnFrame() override;
    /// Keeps the platform's ad frames where the layout put them.
    void OnLateFrame() override;
    void OnDestroy() override;

    /// The general root; empty until one is made.
    static engine::Ref<QvUIModules> Instance() { return *instance; }
    static void ShowTips(const std::string& tip);
    static void ShowExit();
    /// The registered item of that type on the general root, or null.
    static QvItems* Item(QvCanvasType type);

    QvCanvasType CanvasType() const { return canvasType; }
    engine::UiRect* NativeAdRect() const { return nativeAdRect.Get(); }
    engine::UiRect* MiniVideoRect() const { return miniVideoRect.Get(); }
    /// Shows this root's loading item with this root's scene.
    void LoadScene();

    void OpenFeedBackWin();
    void CloseFeedBackWin();
    void OpenOppoCenter();

private:
    void CreateGeneral();
    void RegisterItems();
    engine::Task<> ShowCheatNextFrame();
    engine::Task<> LoadWhenRootExists();
    /// Hidden, then shown with its click bound only when `visible` holds.
    void ShowAsButton(bool visible, void (QvUIModules::*onClick)());

    QvCanvasType canvasType = QvCanvasType::general;
    std::vector<engine::Ref<QvItems>> qvItems;
    bool showBanner = false;
    std::string sceneName;
    engine::Ref<engine::Object> feedBackWin;
    engine::Ref<engine::Button> btnFeedBackClose;
    engine::Ref<engine::Label> txtFeedBackInfo;

    std::map<QvCanvasType, engine::Ref<QvItems>> dicQvItems;
    engine::Ref<engine::UiRect> nativeAdRect;
    engine::Ref<engine::UiRect> miniVideoRect;

    static inline engine::Static<engine::Ref<QvUIModules>> instance;

    DESIGNER_FIELDS(canvasType, qvItems, showBanner, sceneName, feedBackWin, btnFeedBackClose, txtFeedBackInfo)
};

}  // namespace QV::UI
