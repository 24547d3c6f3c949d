// The income of hotels left behind.
#include <chrono>
#include <cmath>
#include <limits>

#include "core/data/GameData.h"
#include "core/data/IncomePlaces.h"
#include "core/debug/Debug.h"
#include "core/storage/BaseObject.h"
#include "core/storage/DateText.h"
#include "core/storage/PreferenceStore.h"

namespace {

std::string NameOf(HotelId hotel) { return std::string(engine::EnumName(hotel)); }

// The default rounding mode sends halves to the even neighbour.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double EarnedAtReception(const HotelData& hotel, const RemoteData& balance, float seconds) {
    double earned = 0;
    for (const RoomUnlockInfo& room : hotel.unlockedRooms) {
        if (room.roomLevel <= 0) continue;
        for (const PassiveIncomeInfo& info : balance.passiveIncomeInfo) {
            if (info.upgradeType == UpgradeEventType::Room && info.level == room.roomLevel) {
                earned += RoundHalfEven(static_cast<double>(seconds) * info.income);
                break;
            }
        }
    }
    return earned;
}

}  // namespace

engine::DateTime GameData::GameSavedTime() {
    const std::string text = PreferenceStore::GetString(kGameSavedKey);
    return DateText::FromJson(text).value_or(DateText::kZeroDate);
}

float GameData::ElapsedSeconds(const ::HotelData& hotel) const {
    const std::optional<engine::DateTime> left = DateText::FromJson(hotel.TimeHotelWasLeft);
    if (!left) return 0;
    const double seconds = std::chrono::duration<double>(GameSavedTime() - *left).count();
    return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
}

GameData::Income GameData::CalculateSavedIncome(HotelId hotel, float& total) const {
    total = 0;
    Income stored;
    const RemoteData* balance = FindRemoteData(hotel);
    const ::HotelData* entry = Saved().FindHotel(hotel);
    if (!balance || !entry) return stored;
    const std::string name = NameOf(hotel);
    for (const IncomePlace& place : IncomePlaces::Of(*entry, *balance)) {
        const float money = BaseObject::GetStoredMoney(place.id, name);
        stored[place.id] = money;
        total += money;
    }
    return stored;
}

GameData::Income GameData::CalculatePassiveIncome(HotelId hotel) const {
    float storedTotal = 0;
    Income values = CalculateSavedIncome(hotel, storedTotal);
    const auto cap = static_cast<float>(hotelsData.hotelAccumulationLimit);
    if (values.empty() || storedTotal >= cap) return values;

    const ::HotelData& entry = *Saved().FindHotel(hotel);
    const RemoteData& balance = *FindRemoteData(hotel);
    const float seconds = ElapsedSeconds(entry);
    // In doubles: an absurd away time may earn more than a float holds, and the shares must still come out.
    std::vector<double> earned;
    double earnedTotal = 0;
    for (const IncomePlace& place : IncomePlaces::Of(entry, balance)) {
        double amount = 0;
        if (place.earns && place.byRooms) amount = EarnedAtReception(entry, balance, seconds);
        if (place.earns && !place.byRooms) amount = RoundHalfEven(static_cast<double>(seconds) * place.rate);
        earned.push_back(amount);
        earnedTotal += amount;
    }

    const bool withinCap = storedTotal + earnedTotal <= cap;
    // Over the cap, shares are rounded down and the last place takes what is left, so that the places add up to it.
    const double room = cap - storedTotal;
    double shared = 0;
    std::size_t index = 0;
    for (auto& [place, value] : values) {
        const double amount = earned[index++];
        if (withinCap) {
            value += static_cast<float>(amount);
        } else if (index < earned.size()) {
            const double share = std::floor(room / earnedTotal * amount);
            value += static_cast<float>(share);
            shared += share;
        } else {
            value += static_cast<float>(std::max(0.0, room - shared));
        }
    }
    return values;
}

float GameData::GetAllHotelIncome(HotelId hotel) const {
    float total = 0;
    for (const auto& [place, value] : CalculatePassiveIncome(hotel)) total += value;
    return total;
}

void GameData::FillHotelIncome(HotelId hotel) {
    ::HotelData* entry = Saved().FindHotel(hotel);
    if (!entry || entry->TimeHotelWasLeft.empty()) return;
    const std::string name = NameOf(hotel);
    for (const auto& [place, value] : CalculatePassiveIncome(hotel)) BaseObject::SetStoredMoney(place, name, value);
    entry->TimeHotelWasLeft.clear();
}

void GameData::SaveHotelLeftTime(HotelId hotel, bool left) {
    ::HotelData* entry = Saved().FindHotel(hotel);
    if (!entry) return;
    entry->TimeHotelWasLeft = left ? DateText::ToJson(engine::Time::UtcNow()) : std::string();
    Dirty();
    Save();
}

void GameData::FillHotelsIncome() {
    if (PreferenceStore::GetString(kGameSavedKey).empty()) return;
    const auto start = std::chrono::steady_clock::now();
    // A copy: settling never opens a hotel, but the list is not ours to hold across saves.
    const std::vector<HotelId> hotels = *Saved().unlockedHotels;
    for (HotelId hotel : hotels) {
        FillHotelIncome(hotel);
        if (hotel != Current().Id) SaveHotelLeftTime(hotel, true);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Debug::Log("Hotels income fill time: " + std::to_string(elapsed.count()));
    Dirty();
    Save();
}

void GameData::ResetHotelSavedMoney(HotelId hotel) {
    if (!Saved().FindHotel(hotel)) return;
    SaveHotelLeftTime(hotel, true);
    // Only what the map counted was paid out: a place it did not count, such as toilets with no supplier, keeps its
    // money for the player to pick up there.
    float total = 0;
    const std::string name = NameOf(hotel);
    for (const auto& [place, money] : CalculateSavedIncome(hotel, total)) BaseObject::SetStoredMoney(place, name, 0);
}
