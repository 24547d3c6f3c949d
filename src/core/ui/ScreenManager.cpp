/*
 * Shows full-screen layers by two routes. The Loader already exists, so Show switches it on at
 * once; another type is looked up in the designer's rows, loaded by a coroutine and instantiated.
 * Both routes close alike: OnHide ends in OnClose, and OnCloseScreen switches the Loader off or
 * destroys the made screen.
 */
#include "core/ui/ScreenManager.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "core/ui/LoaderScreen.h"

void ScreenManager::OnCreate() {
    if (loaderScreen) loaderScreen->OnClose.Add(this, &ScreenManager::OnCloseScreen);
}

LoaderScreen& ScreenManager::Loader() const { return *loaderScreen; }

void ScreenManager::Show(ScreenType type, OpenAction screenOpenAction, bool isOverlay) {
    // The Loader goes over whatever is there: activeScreen is neither closed nor replaced.
    if (type == ScreenType::Loader) {
        LoaderScreen& loader = *loaderScreen;
        loader.GetObject().SetActive(true);
        loader.OnShow();
        if (screenOpenAction) screenOpenAction(loader);
        return;
    }
    if (loaderScreen && loaderScreen->GetObject().IsActiveSelf()) CloseScreen(ScreenType::Loader);
    if (activeScreen) CloseLastScreen();

    const auto row = std::ranges::find_if(screens, [type](const ScreenByType& entry) { return entry.type == type; });
    if (row == screens.end()) {
        Debug::LogError("Missing screen of type " + std::string(engine::EnumName(type)), this);
        return;
    }
    Create(row->screen, std::move(screenOpenAction), isOverlay);
}

engine::Task<> ScreenManager::Create(engine::Template screen, OpenAction screenOpenAction, bool isOverlay) {
    const engine::Template loaded = co_await engine::Template::Load(screen.Address());
    // Two requests in quick succession: the later screen replaces the earlier instead of leaving it up for good.
    if (activeScreen) CloseLastScreen();
    ScreenBase& made = loaded.Instantiate<ScreenBase>({.parent = isOverlay ? overlayRoot.Get() : root.Get()});
    // From here on a close reaches OnCloseScreen, which releases the object; without this the
    // screen would stay after hiding.
    made.OnClose.Add(this, &ScreenManager::OnCloseScreen);
    activeScreen = made;
    made.OnShow();
    if (screenOpenAction) screenOpenAction(made);
}

void ScreenManager::CloseScreen(ScreenType type) {
    if (type == ScreenType::Loader && loaderScreen) loaderScreen->OnHide();
    if (activeScreen && activeScreen->GetScreenType() == type) activeScreen->OnHide();
}

void ScreenManager::CloseLastScreen() {
    if (activeScreen) activeScreen->OnHide();
}

void ScreenManager::OnCloseScreen(UiItemBase& item) {
    auto& screen = static_cast<ScreenBase&>(item);
    if (screen.GetScreenType() == ScreenType::Loader) {
        screen.GetObject().SetActive(false);
        return;
    }
    screen.OnClose.Remove(this, &ScreenManager::OnCloseScreen);
    // An animated exit can end after a newer screen has taken the slot, so the slot is emptied
    // only if it still holds this screen.
    if (activeScreen == &screen) activeScreen = nullptr;
    screen.GetObject().Destroy();
}
