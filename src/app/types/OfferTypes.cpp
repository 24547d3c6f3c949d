/*
 * Registers the behaviours of offers: rewarded buttons, rides, the VIP guest, the shop, automatic
 * offers and timed boosters. Besides plain behaviours it registers a choice type for purchases.
 */
#include "app/types/Types.h"
#include "characters/guests/CustomerAnimator.h"
#include "characters/movement/AIMovement.h"
#include "engine/assets/TypeRegistry.h"
#include "offers/HotelOffersController.h"
#include "offers/NotificationWithTimer.h"
#include "offers/OfferPopup.h"
#include "offers/RewardedButton.h"
#include "offers/autooffer/AutoOfferPopup.h"
#include "offers/autooffer/AutoOfferrRewardController.h"
#include "offers/boosters/TimeLimitedOffer.h"
#include "offers/boosters/TimeLimitedOffersController.h"
#include "offers/boosters/TimeLimitedOffersUiController.h"
#include "offers/moneybox/IngameOfferController.h"
#include "offers/moneybox/IngameRewardOffer.h"
#include "offers/rides/CharacterTransport.h"
#include "offers/rides/TransportController.h"
#include "offers/rides/TransportOffer.h"
#include "offers/rides/TransportOfferPoint.h"
#include "offers/shop/InAppButtonsController.h"
#include "offers/shop/InAppCards.h"
#include "offers/shop/InAppShopPopup.h"
#include "offers/shop/InAppsShowController.h"
#include "offers/shop/PurchasesByAd.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"
#include "ui/hud/MoneyCounter.h"

// CustomerAnimator and AIMovement are included above but registered by AddCharacterTypes, and
// MoneyCounter by AddUiTypes.
void AddOfferTypes(engine::TypeRegistry& types) {
    types.Add<RewardedButton>();
    types.Add<OfferPopup>();
    types.Add<NotificationWithTimer>();
    // DummyTransportOffer has no header of its own name, nor have AdCardBundle and AdBundleCell
    // below.
    types.Add<TransportController, TransportOffer, DummyTransportOffer, TransportOfferPoint, CharacterTransport>();
    types.Add<VipCustomerController, VipCustomer>();
    types.Add<InAppShopPopup, AdCardBundle, AdBundleCell, InAppButtonsController, InAppsShowController>();
    // Uses AddChoice, not Add: the first type is the base, and what follows is the kind offered
    // for it. A further kind of purchase action would join the end of this list.
    types.AddChoice<kd::Purchases::PurchaseAction, kd::Purchases::AdPurchasesAction>();
    // The double r in AutoOfferrRewardController matches its header; search for it in that
    // spelling.
    types.Add<HotelOffersController, IngameOfferController, IngameRewardOffer, AutoOfferrRewardController,
              AutoOfferPopup>();
    types.Add<TimeLimitedOffersController, TimeLimitedOffer, TimeLimitedOffersUiController>();
}
