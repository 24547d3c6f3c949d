#pragma once

#include "engine/Engine.h"
#include "engine/ui/Button.h"

class GameSession;
class InAppsShowController;

/// The HUD's shop button: shown once the hotel allows the shop and a shop video is ready, hidden while the shop is
/// open and until the next video is ready.
class InAppButtonsController : public engine::Behaviour {
public:
    static constexpr std::string_view kPlacement = "shop_qrtv";
    /// Seconds between two looks for a ready video.
    static constexpr float kCheckPeriod = 3;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(GameSession& session);
    void Deinitialize();
    void CheckShopButton();
    void ShopButton_OnClick();

private:
    engine::Task<> CheckShop();
    void Controller_OnOffersStateChanged() {}

    engine::Ref<engine::Button> shopButton;
    engine::Ref<InAppsShowController> controller;
    bool hasCheckShopBtn = false;
    engine::Task<> checkShopButtonCor;

    DESIGNER_FIELDS(shopButton)
};
