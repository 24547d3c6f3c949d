#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct TabData;

/// The button of a tab: it shows whether its tab is the active one and reports clicks with its tab.
class TabBtn : public engine::Behaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize(TabData& tab);
    void SetActive(bool value);

    engine::Event<TabData&> OnClick;

private:
    void Button_OnClick();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::SpriteAsset activeTexture;
    engine::SpriteAsset inactiveTexture;

    TabData* data = nullptr;

    DESIGNER_FIELDS(button, image, activeTexture, inactiveTexture)
};
