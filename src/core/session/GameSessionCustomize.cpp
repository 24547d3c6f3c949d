// The session's customisation operations over the current hotel's record.
#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/session/SessionSeams.h"

namespace {

/// The record of the current hotel; null, with an error line, before it is loaded.
HotelData* CurrentRecord(const GameSession& session) {
    HotelData* record = session.Data().currentHotel;
    if (!record) Debug::LogError("Customisation before the hotel's data is loaded", &session);
    return record;
}

void Show(CustomizeTargetType target, const ShopItemData& item) {
    if (const auto& apply = SessionSeams::ApplyCustomization()) apply(target, item);
}

}  // namespace

void GameSession::UnlockCustomize(CustomizeTargetType target, const ShopItemData& item) {
    HotelData* record = CurrentRecord(*this);
    if (!record) return;
    record->UnlockCustomize(target, item.type, item.id);
    Data().Dirty();
}

bool GameSession::BuyCustomize(CustomizeTargetType target, const ShopItemData& item) {
    if (!Data().wallet || !Data().wallet->TryWithdraw(item.cost)) return false;
    UnlockCustomize(target, item);
    events.Emit(BuyCustomizeEvent(target, item.type));
    return true;
}

std::function<void()> GameSession::TryCustomize(CustomizeTargetType target, const ShopItemData& item) {
    std::optional<ShopItemData> inUse;
    if (HotelData* record = CurrentRecord(*this); record && SessionSeams::FindShopItem()) {
        const CustomizationItem* used = record->GetUsedCustomize(target, item.type);
        inUse = SessionSeams::FindShopItem()(target, item.type, used ? used->id : 0);
    }
    Show(target, item);
    if (!inUse) return [] {};
    return [target, entry = *inUse] { Show(target, entry); };
}

void GameSession::UseCustomize(CustomizeTargetType target, const ShopItemData& item) {
    HotelData* record = CurrentRecord(*this);
    if (!record) return;
    if (!item.cost.IsZero() && !record->GetUnlockedCustomize(target, item.type, item.id)) return;
    ApplyCustomization(target, item);
}

void GameSession::ApplyCustomization(CustomizeTargetType target, const ShopItemData& item) {
    HotelData* record = CurrentRecord(*this);
    if (!record) return;
    record->SetUseCustomize(target, item.type, item.id);
    // The item in use is saved state like any unlock: without this it would be lost unless another change saved it.
    Data().Dirty();
    Show(target, item);
    events.Emit(CustomizeEvent(target, item.type));
}
