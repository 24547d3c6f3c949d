/*
 * Creates the hotel's three boosters once and finds them again by type. Initialize first looks at
 * the spawn condition. If it holds, or there is none, the boosters wait for the hotel's
 * OnInitialized and start from the times kept in the offers service; if it is met only later,
 * CreateAllOffers puts all three on offer. Both ways end in CreateOffers, and hasCreatedOffers
 * keeps them from making a second set.
 */
#include "offers/boosters/TimeLimitedOffersController.h"

#include <algorithm>

#include "characters/money/BoosterUsedEvent.h"
#include "core/services/ServiceLocator.h"
#include "core/session/GameSession.h"
#include "hotel/Hotel.h"
#include "offers/OffersService.h"
#include "offers/boosters/TimeLimitedOffer.h"
#include "progression/upgrades/ICondition.h"

namespace {

// Any negative time makes TimeLimitedOffer::Initialize offer the booster instead of running it.
constexpr float kOffered = -1;

}  // namespace

void TimeLimitedOffersController::Initialize(GameSession& gameSession) {
    session = gameSession;
    offersService = ServiceLocator<OffersService>::Get().Get();
    if (offerSpawnCondition) {
        offerSpawnCondition->Initialize();
        if (!offerSpawnCondition->IsTrue()) {
            offerSpawnCondition->OnConditionFullfiled.Add(this,
                                                          &TimeLimitedOffersController::Condition_OnConditionFullfiled);
            // The hotel's event is not subscribed to on this path, so waitsForHotel stays false
            // and does not hold back CreateAllOffers later.
            return;
        }
        ForgetCondition();
    }
    const engine::Object* hotelObject = gameSession.HotelObject();
    const engine::Ref<Hotel> hotel = hotelObject ? hotelObject->Get<Hotel>() : engine::Ref<Hotel>();
    if (!hotel) return;
    hotel->OnInitialized.Add(this, &TimeLimitedOffersController::Hotel_OnInitialized);
    waitsForHotel = true;
}

void TimeLimitedOffersController::Deinitialize() {
    if (offerSpawnCondition) ForgetCondition();
}

void TimeLimitedOffersController::ForgetCondition() {
    // Also reached when the condition held from the start and the handler was not added, so Remove
    // has to accept that.
    offerSpawnCondition->OnConditionFullfiled.Remove(this,
                                                     &TimeLimitedOffersController::Condition_OnConditionFullfiled);
    offerSpawnCondition->Deinitialize();
    // From here on an empty pointer counts as a condition that is met.
    offerSpawnCondition.reset();
}

void TimeLimitedOffersController::Condition_OnConditionFullfiled() {
    // The condition is kept until Deinitialize; dropping it here could destroy the object whose
    // event is being raised.
    if (!hasCreatedOffers) CreateAllOffers();
}

void TimeLimitedOffersController::CreateAllOffers() {
    if ((offerSpawnCondition && !offerSpawnCondition->IsTrue()) || hasCreatedOffers || !session || !offersService) {
        return;
    }
    // Before the hotel stands, the restore that follows makes them, with the kept times.
    if (waitsForHotel) return;
    CreateOffers({kOffered, kOffered, kOffered});
}

void TimeLimitedOffersController::Hotel_OnInitialized() {
    waitsForHotel = false;
    CheckSavedOffers();
}

void TimeLimitedOffersController::CheckSavedOffers() {
    if (!offersService || hasCreatedOffers) return;
    // The slots follow the order of kTypes, which CreateOffers reads in the same way: a
    // WorkersBoost kept with 45 seconds gives -1, 45, -1.
    std::array<float, kTypes.size()> activeTimes{kOffered, kOffered, kOffered};
    for (OffersService::OfferTimeInfo* kept : offersService->GetOfferTypes<TimeLimitedOfferType>()) {
        const auto type = static_cast<TimeLimitedOfferType>(kept->enumValue);
        const auto slot = std::ranges::find(kTypes, type);
        // A kept entry of a type without a slot, such as None, is passed over.
        if (slot == kTypes.end()) continue;
        if (kept->timeLeft > kShortestRestore) {
            activeTimes[static_cast<std::size_t>(slot - kTypes.begin())] = kept->timeLeft;
        } else {
            // Exactly 3 seconds are also too short. The remainder is overwritten in the service,
            // so it does not linger as time left.
            OffersService::SetExistOfferUsageTime(*kept, kOffered);
        }
    }
    CreateOffers(activeTimes);
}

void TimeLimitedOffersController::CreateOffers(const std::array<float, kTypes.size()>& activeTimes) {
    // Set before the loop, because Initialize sends events and may open a popup; a call to
    // CreateAllOffers made in answer finds the work taken.
    hasCreatedOffers = true;
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        TimeLimitedOffer& offer = GetObject().Add<TimeLimitedOffer>();
        // The reference is stored before Initialize, so that GetOffer already finds the booster
        // while its first events go out.
        switch (kTypes[i]) {
            case TimeLimitedOfferType::IncomeBoost:
                IncomeOffer = offer;
                break;
            case TimeLimitedOfferType::WorkersBoost:
                workerOffer = offer;
                break;
            default:
                customOffer = offer;
                break;
        }
        offer.Initialize(kTypes[i], *session, *offersService, activeTimes[i]);
    }
}

TimeLimitedOffer* TimeLimitedOffersController::GetOffer(TimeLimitedOfferType type) const {
    switch (type) {
        case TimeLimitedOfferType::IncomeBoost:
            return IncomeOffer.Get();
        case TimeLimitedOfferType::WorkersBoost:
            return workerOffer.Get();
        case TimeLimitedOfferType::CustomBoost:
            return customOffer.Get();
        default:
            return nullptr;
    }
}

bool TimeLimitedOffersController::IsOfferUsed(TimeLimitedOfferType type) const {
    const TimeLimitedOffer* offer = GetOffer(type);
    return offer && offer->IsOfferActive();
}

BoosterUsedEvent TimeLimitedOffersController::GetCurrentOfferInfo(TimeLimitedOfferType type) const {
    TimeLimitedOffer* offer = GetOffer(type);
    // With no such booster yet, the record has the type None, so callers need no null check.
    return offer ? offer->GetInfo() : BoosterUsedEvent(TimeLimitedOfferType::None, {}, false);
}
