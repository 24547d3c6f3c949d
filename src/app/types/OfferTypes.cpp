#include "app/types/Types.h"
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

void AddOfferTypes(engine::TypeRegistry& types) {
    types.Add<RewardedButton>();
    types.Add<OfferPopup>();
    types.Add<NotificationWithTimer>();
    types.Add<HotelOffersController, IngameOfferController, IngameRewardOffer, AutoOfferrRewardController,
              AutoOfferPopup>();
    types.Add<TimeLimitedOffersController, TimeLimitedOffer, TimeLimitedOffersUiController>();
}
