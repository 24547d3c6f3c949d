#include "app/types/Types.h"
#include "characters/guests/CustomerAnimator.h"
#include "characters/movement/AIMovement.h"
#include "engine/assets/TypeRegistry.h"
#include "offers/NotificationWithTimer.h"
#include "offers/OfferPopup.h"
#include "offers/RewardedButton.h"
#include "offers/rides/CharacterTransport.h"
#include "offers/rides/TransportController.h"
#include "offers/rides/TransportOffer.h"
#include "offers/rides/TransportOfferPoint.h"
#include "offers/vip/VipCustomer.h"
#include "offers/vip/VipCustomerController.h"

void AddOfferTypes(engine::TypeRegistry& types) {
    types.Add<RewardedButton>();
    types.Add<OfferPopup>();
    types.Add<NotificationWithTimer>();
    types.Add<TransportController, TransportOffer, DummyTransportOffer, TransportOfferPoint, CharacterTransport>();
    types.Add<VipCustomerController, VipCustomer>();
}
