/*
 * Builds a new game's record, fills gaps in an existing one and finds a hotel's entry in it.
 * CheckOnNewHotels gives each hotel an entry, so that FindHotel then succeeds for it; HotelByName
 * adds a missing entry itself. MoveLegacyTransport shifts one hotel's old ride list to the whole
 * game.
 */
#include "core/save/SavedGameData.h"

#include <algorithm>

#include "core/debug/Debug.h"

namespace {

constexpr HotelId kFirstHotel = HotelId::Hotel_1;

}  // namespace

SavedGameData SavedGameData::DefaultSettings() {
    SavedGameData record;
    record.unlockedHotels = std::vector{kFirstHotel};
    for (HotelId id : engine::EnumValues<HotelId>()) {
        if (id != HotelId::None) record.HotelData.emplace_back().Id = id;
    }
    return record;
}

void SavedGameData::CheckOnNewHotels() {
    for (HotelId id : engine::EnumValues<HotelId>()) {
        if (id != HotelId::None && !FindHotel(id)) HotelData.emplace_back().Id = id;
    }
    if (!unlockedHotels) unlockedHotels = std::vector{kFirstHotel};
}

HotelData* SavedGameData::FindHotel(HotelId id) {
    // The leading :: names the type, which the member HotelData hides in this class.
    const auto found = std::ranges::find(HotelData, id, &::HotelData::Id);
    return found == HotelData.end() ? nullptr : &*found;
}

HotelData& SavedGameData::HotelByName(std::string_view name) {
    HotelId id = HotelIdExtends::FromString(HotelId::None, name);
    if (id == HotelId::None) {
        Debug::LogError("No hotel is called \"" + std::string(name) + "\": the first hotel is taken");
        id = kFirstHotel;
    }
    if (::HotelData* hotel = FindHotel(id)) return *hotel;
    // Only a record that skipped CheckOnNewHotels lacks the entry.
    HotelData.emplace_back().Id = id;
    return HotelData.back();
}

bool SavedGameData::MoveLegacyTransport(::HotelData& current) {
    if (!current.unlockedTransport) return false;
    if (!unlockedTransport) unlockedTransport.emplace();
    // Three rides against two replace the game's list; two against two leave both lists as they
    // are.
    if (current.unlockedTransport->size() <= unlockedTransport->size()) return false;
    unlockedTransport = current.unlockedTransport;
    current.unlockedTransport.reset();
    return true;
}
