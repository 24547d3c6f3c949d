/*
 * Fills a tab page with a card for each catalogue entry when it is first enabled, and refreshes
 * the mark of the item in use on every enable and after a customise or purchase event. The used
 * item comes from the current hotel's saved data, the cards from the hotel's customizator.
 * Disabling the page runs the reverts that its cards still hold.
 */
#include "ui/customize/CustomizeTabContent.h"

#include "core/data/GameData.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "hotel/Hotel.h"
#include "progression/customize/Customizator.h"
#include "progression/customize/ShopItem.h"

namespace {

// None when the session has no hotel object, the object has no Hotel, or its customizator is of
// another type.
const Customizator* HotelCustomizator(const GameSession& session) {
    engine::Object* hotelObject = session.HotelObject();
    const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : nullptr;
    return hotel ? dynamic_cast<const Customizator*>(hotel->GetCustomizator().Get()) : nullptr;
}

}  // namespace

void CustomizeTabContent::OnEnable() {
    TabContent::OnEnable();
    // Initialize returns without setting the flag when the session or the holder is missing, so
    // the next enable tries again.
    if (!isInitialized) Initialize();
    UpdateState();
}

void CustomizeTabContent::OnDisable() {
    TabContent::OnDisable();
    for (const engine::Ref<ShopItem>& item : items) {
        if (!item || !item->revert) continue;
        // Taken off the card before it runs, so the card no longer holds it during the call. The
        // explicit reset is needed because a moved-from std::function is not guaranteed to be
        // empty.
        const auto revert = std::move(item->revert);
        item->revert = {};
        revert();
    }
}

int CustomizeTabContent::UsedId() const {
    HotelData* record = session ? session->Data().currentHotel : nullptr;
    const CustomizationItem* used = record ? record->GetUsedCustomize(targetType, itemType) : nullptr;
    return used ? used->id : 0;
}

void CustomizeTabContent::Initialize() {
    session = ServiceLocator<GameSession>::Get();
    if (!session || !holder) return;
    const int usedId = UsedId();
    for (engine::Object* child : holder->Children()) child->Destroy();
    items.clear();
    const Customizator* catalogue = HotelCustomizator(*session);
    const std::vector<ShopItemData>* entries = catalogue ? catalogue->GetCustomizeData(targetType, itemType) : nullptr;
    data = entries ? *entries : std::vector<ShopItemData>{};
    for (const ShopItemData& entry : data) {
        ShopItem& card = itemPrefab.Instantiate<ShopItem>({.parent = holder.Get()});
        card.Initialize(targetType, entry);
        card.UpdateState(entry.id == usedId);
        items.emplace_back(card);
    }
    isInitialized = true;
}

void CustomizeTabContent::UpdateState() {
    const int usedId = UsedId();
    for (const engine::Ref<ShopItem>& item : items) {
        if (item) item->UpdateState(item->Id() == usedId);
    }
}

void CustomizeTabContent::Events_Listener(const IEvent& record) {
    if (record.As<CustomizeEvent>() || record.As<BuyCustomizeEvent>()) UpdateState();
}
