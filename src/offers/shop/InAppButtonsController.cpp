/*
 * Keeps the shop button hidden until the shop may be shown and a rewarded video is ready.
 * CheckShopButton hides the button and restarts one waiting task, which shows it when both hold. A
 * tap opens the shop popup and starts the wait over.
 */
#include "offers/shop/InAppButtonsController.h"

#include "core/session/GameSession.h"
#include "core/ui/UIController.h"
#include "offers/shop/InAppsShowController.h"
#include "sdk/LQManager.h"

void InAppButtonsController::OnEnable() {
    if (shopButton) shopButton->OnClick.Add(this, &InAppButtonsController::ShopButton_OnClick);
}

void InAppButtonsController::OnDisable() {
    if (shopButton) shopButton->OnClick.Remove(this, &InAppButtonsController::ShopButton_OnClick);
}

void InAppButtonsController::Initialize(GameSession& session) {
    ::Hotel* hotel = session.Hotel();
    controller = hotel ? hotel->InAppsShowController().As<InAppsShowController>() : nullptr;
    // Without a controller the button is left as it is and no check starts.
    if (!controller) return;
    CheckShopButton();
    controller->OnOffersStateChanged.Add(this, &InAppButtonsController::Controller_OnOffersStateChanged);
}

void InAppButtonsController::Deinitialize() {
    if (controller)
        controller->OnOffersStateChanged.Remove(this, &InAppButtonsController::Controller_OnOffersStateChanged);
    checkShopButtonCor.Stop();
}

void InAppButtonsController::CheckShopButton() {
    if (shopButton) shopButton->GetObject().SetActive(false);
    // The earlier wait is stopped first, so that two never run side by side.
    checkShopButtonCor.Stop();
    checkShopButtonCor = CheckShop();
}

engine::Task<> InAppButtonsController::CheckShop() {
    // Tested from the next frame on, so that a tap hides the button for at least a frame.
    co_await engine::NextFrame();
    co_await engine::Until([this] { return controller && controller->CanShowShop(); });
    while (!hasCheckShopBtn) {
        if (!LumKitInternal::LQManager::Instance().IsRewardedAvailable(std::string(kPlacement))) {
            // No video yet: ask again after a pause, not every frame.
            co_await engine::Seconds(kCheckPeriod);
            continue;
        }
        hasCheckShopBtn = true;
        if (shopButton) shopButton->GetObject().SetActive(true);
    }
}

void InAppButtonsController::ShopButton_OnClick() {
    if (const auto ui = UIController::Instance()) ui->Popups().Show(PopupType::InAppPopup, {}, true, true);
    // Cleared before the restart; were it still set, the new task would skip its loop and leave
    // the button hidden.
    hasCheckShopBtn = false;
    CheckShopButton();
}
