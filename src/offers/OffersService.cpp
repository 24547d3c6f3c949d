/*
 * Keeps the remaining seconds of running offers in a flat list, keyed by enumeration type and
 * value; the typed templates in the header narrow down to these two functions.
 */
#include "offers/OffersService.h"

#include <algorithm>

void OffersService::SetOfferUsageTime(std::type_index type, int value, float timeLeft) {
    const auto found = std::ranges::find_if(
        timeByOffer, [&](const OfferTimeInfo& info) { return info.enumType == type && info.enumValue == value; });
    // An offer that has no record and no time left adds nothing.
    if (found == timeByOffer.end()) {
        if (timeLeft > 0) timeByOffer.push_back({type, value, timeLeft});
        return;
    }
    found->timeLeft = timeLeft;
    // Erasing, like adding, can invalidate the pointers that GetOfferTypes handed out, so they
    // must not be kept across this call.
    if (timeLeft <= 0) timeByOffer.erase(found);
}

const OffersService::OfferTimeInfo* OffersService::First(std::type_index type) const {
    const auto found = std::ranges::find(timeByOffer, type, &OfferTimeInfo::enumType);
    return found == timeByOffer.end() ? nullptr : &*found;
}
