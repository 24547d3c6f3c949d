#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/HotelData.h"

/// The progress of all hotels: one record, kept as JSON text under "savedGame". Callers change it in place and hold
/// references into it; entries of HotelData keep their addresses.
class SavedGameData {
public:
    static constexpr std::string_view kKey = "savedGame";

    /// A new game: the first hotel open, an entry for every hotel.
    static SavedGameData DefaultSettings();

    /// Adds an entry for every hotel that has none, at the end, and opens the first hotel when the list is absent.
    void CheckOnNewHotels();

    /// The first entry of that hotel, or null.
    HotelData* FindHotel(HotelId id);
    /// The entry of a hotel by its name; a name that names no hotel means the first hotel.
    HotelData& HotelByName(std::string_view name);

    /// Carries the current hotel's old ride list over to the game's when it holds more. True when the record changed
    /// and is to be written at once.
    bool MoveLegacyTransport(HotelData& current);

    /// Absent means "the first hotel"; an empty list stays empty.
    std::optional<std::vector<HotelId>> unlockedHotels;
    std::deque<HotelData> HotelData;
    std::optional<std::vector<TransportType>> unlockedTransport;
    TransportType permanentTransport = TransportType::None;
    PlayerSkinType playerSkin = PlayerSkinType::PlayerSkinDefault;
};

/// The JSON text of the record: field names as declared, enumerations as numbers. Throws on text that is no record.
/// An unknown key is skipped and a missing one keeps its default. A null list is empty, except where absence has a
/// meaning; a negative level is 0; a date that cannot be read is empty.
void ReadJson(std::string_view text, SavedGameData& record);
std::string WriteJson(const SavedGameData& record);
