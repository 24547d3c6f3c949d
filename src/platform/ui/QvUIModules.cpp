/*
 * Sets up each platform canvas by its type and links the general root to the platform code. The
 * root publishes itself in the shared instance, fills the item map, and from then on the static
 * calls reach items through that map. Each late frame it writes the two ad frames to
 * PlatformUiPort, and on destruction it clears them and the toast callback. Feedback and
 * more-games canvases only bind buttons, while a loading canvas waits for the root and then has it
 * load its scene.
 */
#include "platform/ui/QvUIModules.h"

#include "core/debug/Debug.h"
#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "platform/PlatformUiPort.h"
#include "platform/SDKManager.h"
#include "platform/ui/QvMiniVideo.h"
#include "platform/ui/QvNativeAd.h"

namespace QV::UI {

namespace {

/// Where the platform should draw into `rect`, in screen pixels; none while the frame is not on a canvas.
std::optional<sdk::ScreenRect> OnScreen(const engine::UiRect* rect) {
    if (!rect) return std::nullopt;
    const engine::Canvas* canvas = rect->RootCanvas();
    if (!canvas) return std::nullopt;
    // Both corners are converted and the size is their difference: corners at (100, 50) and (420,
    // 230) give a rectangle at (100, 50), 320 wide and 180 high.
    const engine::Box box = rect->CanvasBox();
    const engine::Vec2 min = canvas->ToScreen(box.min);
    const engine::Vec2 max = canvas->ToScreen(box.max);
    return sdk::ScreenRect{min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void QvUIModules::OnCreate() {
    switch (canvasType) {
        case QvCanvasType::general:
            CreateGeneral();
            break;
        case QvCanvasType::feedbackBtn: {
            const std::optional<std::string> info = SDKManager::GetFeedBackInfo();
            // A missing text and an empty one both keep the button hidden.
            ShowAsButton(info && !info->empty(), &QvUIModules::OpenFeedBackWin);
            break;
        }
        case QvCanvasType::feedbackWin:
            if (btnFeedBackClose) btnFeedBackClose->OnClick.Add(this, &QvUIModules::CloseFeedBackWin);
            if (txtFeedBackInfo) txtFeedBackInfo->SetText(SDKManager::GetFeedBackInfo().value_or(""));
            break;
        case QvCanvasType::oppoCenter:
            ShowAsButton(SDKManager::IsMoreGameBtn(), &QvUIModules::OpenOppoCenter);
            break;
        case QvCanvasType::loading:
            LoadWhenRootExists();
            break;
        default:
            break;
    }
}

// The order matters: Item looks things up through the instance, so that is set first, and the
// items must be registered before the two ad frames are looked up.
void QvUIModules::CreateGeneral() {
    *instance = engine::Ref<QvUIModules>(*this);
    GetObject().KeepAcrossScenes();
    RegisterItems();
    ShowCheatNextFrame();

    // The cast also gives null when the item registered under this type is of another class, so
    // that case is logged like a missing one.
    if (const auto* item = dynamic_cast<QvNativeAd*>(Item(QvCanvasType::nativeAd)))
        nativeAdRect = engine::Ref<engine::UiRect>(item->Target());
    else
        Debug::LogError("The platform interface has no native ad frame");
    if (const auto* item = dynamic_cast<QvMiniVideo*>(Item(QvCanvasType::miniVideo)))
        miniVideoRect = engine::Ref<engine::UiRect>(item->Target());
    else
        Debug::LogError("The platform interface has no mini video frame");

    *PlatformUiPort::showTips = [](const std::string& tip) { ShowTips(tip); };
    if (showBanner) SDKManager::ShowBanner();
}

void QvUIModules::RegisterItems() {
    for (const engine::Ref<QvItems>& item : qvItems) {
        if (!item) continue;
        item->Init();
        // The first item of a type wins; a later one is logged and cannot be reached through Item.
        if (dicQvItems.contains(item->ItemType())) {
            Debug::LogError("Error");
            continue;
        }
        dicQvItems.emplace(item->ItemType(), item);
    }
}

engine::Task<> QvUIModules::ShowCheatNextFrame() {
    co_await engine::NextFrame();
    const PackageMode mode = SDKManager::PcgMode();
    // Only these two package modes switch on the cheat child; in others it stays as designed.
    if (!SDKManager::Instance() || (mode != PackageMode::sucai && mode != PackageMode::cheat)) co_return;
    for (engine::Object* child : GetObject().Children()) {
        if (child->Name() == kCheatChild) {
            child->SetActive(true);
            break;
        }
    }
}

engine::Task<> QvUIModules::LoadWhenRootExists() {
    // The loading canvas may be created before the general root. The scene then loaded is the one
    // named on the root, not on this canvas.
    co_await engine::Until([] { return static_cast<bool>(*instance); });
    (*instance)->LoadScene();
}

void QvUIModules::ShowAsButton(bool visible, void (QvUIModules::*onClick)()) {
    GetObject().SetActive(false);
    if (!visible) return;
    GetObject().SetActive(true);
    engine::Ref<engine::Button> button = Get<engine::Button>();
    // An object designed without a button gets one here, so the click can be bound either way.
    engine::Button& clicked = button ? *button : GetObject().Add<engine::Button>();
    clicked.OnClick.Add(this, onClick);
}

void QvUIModules::OnFrame() {
    // The type test keeps the other canvases in the scene from opening the exit for the same key
    // press.
    if (canvasType == QvCanvasType::general && engine::Input::KeyPressed(engine::Key::Escape)) ShowExit();
    if (engine::Input::KeyPressed(engine::Key::T)) ShowTips(std::string(kTestTip));
}

void QvUIModules::OnLateFrame() {
    // A newer general root replaces the instance, so an older one and the other canvas types must
    // not write their empty frames over the live ones.
    if (*instance != this) return;
    *PlatformUiPort::nativeAdRect = OnScreen(nativeAdRect.Get());
    *PlatformUiPort::miniVideoRect = OnScreen(miniVideoRect.Get());
}

void QvUIModules::OnDestroy() {
    // Only the current root clears the port; another canvas going away with its scene leaves the
    // callback and frames in place.
    if (*instance != this) return;
    *PlatformUiPort::showTips = nullptr;
    *PlatformUiPort::nativeAdRect = std::nullopt;
    *PlatformUiPort::miniVideoRect = std::nullopt;
}

QvItems* QvUIModules::Item(QvCanvasType type) {
    // Before a root exists there are no items, so ShowTips falls back to the log and ShowExit does
    // nothing.
    if (!*instance) return nullptr;
    const auto& items = (*instance)->dicQvItems;
    const auto found = items.find(type);
    return found == items.end() ? nullptr : found->second.Get();
}

void QvUIModules::ShowTips(const std::string& tip) {
    if (QvItems* tips = Item(QvCanvasType::tips))
        tips->Show({tip});
    else
        Debug::Log("Toast: " + tip);
}

void QvUIModules::ShowExit() {
    if (QvItems* exit = Item(QvCanvasType::exit)) exit->Show({});
}

void QvUIModules::LoadScene() {
    const auto found = dicQvItems.find(QvCanvasType::loading);
    if (found == dicQvItems.end() || !found->second) {
        Debug::LogError("The platform interface has no loading item");
        return;
    }
    found->second->Show({sceneName});
}

void QvUIModules::OpenFeedBackWin() {
    if (feedBackWin)
        feedBackWin->SetActive(true);
    else
        Debug::LogError("can't find FeedBack Window");
}

// Hides its own object, as this runs on the window's canvas, while OpenFeedBackWin runs on the
// button's canvas and shows the window it refers to.
void QvUIModules::CloseFeedBackWin() { GetObject().SetActive(false); }

void QvUIModules::OpenOppoCenter() { SDKManager::ShowOppoCenter(); }

}  // namespace QV::UI
