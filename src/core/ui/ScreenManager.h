#pragma once

#include <functional>
#include <vector>

#include "core/ui/ScreenBase.h"

class LoaderScreen;

/// Shows one full-screen layer at a time: the resident Loader, which is only switched on and off, or a screen made
/// from its template, which is released when it has hidden. Made screens arrive on a later frame.
class ScreenManager : public engine::Behaviour {
public:
    using OpenAction = std::function<void(ScreenBase&)>;

    struct ScreenByType {
        ScreenType type = ScreenType::None;
        engine::Template screen;

        DESIGNER_FIELDS(type, screen)
    };

    void OnCreate() override;

    void Show(ScreenType type, OpenAction screenOpenAction = {}, bool isOverlay = false);
    void CloseScreen(ScreenType type);
    void CloseLastScreen();
    /// The made screen shown now, never the Loader.
    ScreenBase* ActiveScreen() const { return activeScreen.Get(); }
    LoaderScreen& Loader() const;

private:
    engine::Task<> Create(engine::Template screen, OpenAction screenOpenAction, bool isOverlay);
    void OnCloseScreen(UiItemBase& item);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> overlayRoot;
    std::vector<ScreenByType> screens;
    engine::Ref<LoaderScreen> loaderScreen;

    engine::Ref<ScreenBase> activeScreen;

    DESIGNER_FIELDS(root, overlayRoot, screens, loaderScreen)
};
