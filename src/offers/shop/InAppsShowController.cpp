/*
 * Decides when the shop may be shown: at once if there is no condition or it already holds,
 * otherwise when the condition reports that it is fulfilled. Both ways go through Allow, which
 * lets go of the condition before it tells the listeners.
 */
#include "offers/shop/InAppsShowController.h"

#include "hotel/parts/IHotelSession.h"

void InAppsShowController::Initialize(engine::Ref<IHotelSession> hotelSession) {
    session = hotelSession;
    if (shopShowCondition) {
        shopShowCondition->Initialize();
        if (!shopShowCondition->IsTrue()) {
            shopShowCondition->OnConditionFullfiled.Add(this,
                                                        &InAppsShowController::ShopShowCondition_OnConditionFullfiled);
            return;
        }
    }
    Allow();
}

void InAppsShowController::Deinitialize() {
    if (!shopShowCondition) return;
    shopShowCondition->OnConditionFullfiled.Remove(this, &InAppsShowController::ShopShowCondition_OnConditionFullfiled);
    shopShowCondition->Deinitialize();
    shopShowCondition.reset();
}

void InAppsShowController::ShopShowCondition_OnConditionFullfiled() { Allow(); }

void InAppsShowController::Allow() {
    Deinitialize();
    // Set before the event, so a listener that asks CanShowShop gets the new answer.
    canShowShop = true;
    OnOffersStateChanged();
}
