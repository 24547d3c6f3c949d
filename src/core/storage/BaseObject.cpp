/*
 * Reads and writes a place's money straight through PreferenceStore, with no copy held here. Both
 * directions build their key in MoneyKey, so they cannot drift apart: "Lobby.Reception" in hotel
 * "Paris" gives "MoneyOn_Lobby.Reception_Paris".
 */
#include "core/storage/BaseObject.h"

#include "core/storage/PreferenceStore.h"

namespace {

constexpr std::string_view kMoneyPrefix = "MoneyOn_";

std::string MoneyKey(std::string_view placeId, std::string_view hotelName) {
    return std::string(kMoneyPrefix) + std::string(placeId) + "_" + std::string(hotelName);
}

}  // namespace

float BaseObject::GetStoredMoney(std::string_view placeId, std::string_view hotelName) {
    return PreferenceStore::GetFloat(MoneyKey(placeId, hotelName), 0);
}

void BaseObject::SetStoredMoney(std::string_view placeId, std::string_view hotelName, float value) {
    PreferenceStore::SetFloat(MoneyKey(placeId, hotelName), value);
}
