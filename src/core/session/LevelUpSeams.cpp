/*
 * Keeps one callback slot per question, each a function-local static made on the first call. The
 * accessors return a reference to the slot, so the part that assigns a callback and the code that
 * later calls it share the same object. An unfilled std::function is empty and throws when called,
 * so test it first.
 */
#include "core/session/LevelUpSeams.h"

#include "engine/base/Static.h"

namespace LevelUpSeams {

std::function<std::optional<HotelId>()>& NewHotelUnlocked() {
    static engine::Static<std::function<std::optional<HotelId>()>> query;
    return *query;
}

std::function<std::optional<engine::SpriteAsset>(int)>& TransportUnlockIcon() {
    static engine::Static<std::function<std::optional<engine::SpriteAsset>(int)>> query;
    return *query;
}

std::function<engine::SpriteAsset()>& ZoneUnlockIcon() {
    static engine::Static<std::function<engine::SpriteAsset()>> query;
    return *query;
}

std::function<std::optional<engine::SpriteAsset>(int)>& DesignIcon() {
    static engine::Static<std::function<std::optional<engine::SpriteAsset>(int)>> query;
    return *query;
}

std::function<void(int)>& ApplyDesignOfLevel() {
    static engine::Static<std::function<void(int)>> apply;
    return *apply;
}

std::function<void(bool)>& HoldUnlockShows() {
    static engine::Static<std::function<void(bool)>> hold;
    return *hold;
}

}  // namespace LevelUpSeams
