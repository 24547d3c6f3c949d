/*
 * Wires a close button and one buy row, whose press goes straight to the session. Without a
 * session the press does nothing.
 */
#include "ui/popups/staff/UpgradeRoomPopup.h"

#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "engine/ui/Button.h"

void UpgradeRoomPopup::OnCreate() {
    if (close) close->OnClick.Add(this, &UpgradeRoomPopup::Close);
}

void UpgradeRoomPopup::OnDestroy() {
    if (close) close->OnClick.Remove(this, &UpgradeRoomPopup::Close);
}

void UpgradeRoomPopup::Initialize(const PopupData& /*data*/) {
    // There is a single row, so its id 0 tells nothing apart and the handler ignores the item.
    if (item) item->Initialize(0, [this](BuyItem& bought) { OnClickBuy(bought); });
    SetInitialized(true);
}

void UpgradeRoomPopup::OnClickBuy(BuyItem& /*bought*/) {
    if (const engine::Ref<GameSession> session = ServiceLocator<GameSession>::Get()) session->UpHotelLevel();
}

void UpgradeRoomPopup::Close() {
    GetObject().SetActive(false);
    OnHide();
}
