/*
 * Holds the session's callback slots as function-local statics, handed out by reference so that
 * assigning through an accessor fills the slot for every later caller. A slot starts empty;
 * callers test it before the call, as GameSession::UpgradeRoom does with UnlockApartment.
 */
#include "core/session/SessionSeams.h"

#include "engine/base/Static.h"

namespace SessionSeams {

std::function<int()>& AnalyticsLevel() {
    static engine::Static<std::function<int()>> query;
    return *query;
}

std::function<void(const std::string&)>& UnlockApartment() {
    static engine::Static<std::function<void(const std::string&)>> unlock;
    return *unlock;
}

std::function<void(CustomizeTargetType, const ShopItemData&)>& ApplyCustomization() {
    static engine::Static<std::function<void(CustomizeTargetType, const ShopItemData&)>> apply;
    return *apply;
}

std::function<std::optional<ShopItemData>(CustomizeTargetType, CustomizationItemType, int)>& FindShopItem() {
    static engine::Static<std::function<std::optional<ShopItemData>(CustomizeTargetType, CustomizationItemType, int)>>
        find;
    return *find;
}

}  // namespace SessionSeams
