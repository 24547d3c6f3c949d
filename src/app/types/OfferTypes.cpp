#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "offers/NotificationWithTimer.h"
#include "offers/OfferPopup.h"
#include "offers/RewardedButton.h"

void AddOfferTypes(engine::TypeRegistry& types) {
    types.Add<RewardedButton>();
    types.Add<OfferPopup>();
    types.Add<NotificationWithTimer>();
}
