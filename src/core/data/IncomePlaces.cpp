/*
 * Works out which places of a hotel can hold money and which of them earn while the player is
 * away, from the words in its unlocked ids and the rates in the balance. Of runs a Builder over
 * them in a fixed order, reception first. GameData::CalculatePassiveIncome calls Of again and
 * matches amounts to places by position, so the same input must give the same order, and an id
 * must not come twice.
 */
#include "core/data/IncomePlaces.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/data/IdWords.h"
#include "core/save/HotelData.h"
#include "progression/RemoteData.h"

namespace {

constexpr std::string_view kReception = "Lobby.Reception";

using IdWords::Has;

template <class List, class Projection>
bool AnyHas(const List& list, Projection id, std::string_view word) {
    return std::ranges::any_of(list, [&](const auto& item) { return Has(std::invoke(id, item), word); });
}

// Takes the first row of the type whatever its level, so these places earn one rate; only the
// reception goes by room levels.
std::optional<float> FirstRate(const RemoteData& balance, UpgradeEventType type) {
    const auto& rows = balance.passiveIncomeInfo;
    const auto found = std::ranges::find(rows, type, &PassiveIncomeInfo::upgradeType);
    if (found == rows.end()) return std::nullopt;
    return found->income;
}

class Builder {
public:
    Builder(const HotelData& hotel, const RemoteData& balance) : hotel(hotel), balance(balance) {}

    // Adds at most one place, the first match. Without its staff it is still listed, so that money
    // lying there is counted; Every leaves its places out instead.
    void Single(std::string_view word, std::string_view unless, bool earns, UpgradeEventType type) {
        const auto found = std::ranges::find_if(hotel.unlockItems, [&](const std::string& id) {
            return Has(id, word) && (unless.empty() || !Has(id, unless));
        });
        if (found != hotel.unlockItems.end()) Add(*found, earns, type);
    }

    void Every(std::string_view word, bool present, UpgradeEventType type) {
        if (!present) return;
        for (const std::string& id : hotel.unlockItems) {
            if (Has(id, word)) Add(id, true, type);
        }
    }

    std::vector<IncomePlace> places;

private:
    void Add(const std::string& id, bool earns, UpgradeEventType type) {
        const std::optional<float> rate = FirstRate(balance, type);
        places.push_back({id, earns && rate.has_value(), rate.value_or(0)});
    }

    const HotelData& hotel;
    const RemoteData& balance;
};

}  // namespace

namespace IncomePlaces {

std::vector<IncomePlace> Of(const HotelData& hotel, const RemoteData& balance) {
    Builder builder(hotel, balance);
    const auto& items = hotel.unlockItems;
    const auto itemHas = [&](std::string_view word) { return AnyHas(items, std::identity{}, word); };
    const auto supplierHas = [&](std::string_view word) {
        return AnyHas(hotel.unlockedSuppliers, &CleanerUnlockInfo::cleanerId, word);
    };
    const auto cleanerHas = [&](std::string_view word) {
        return AnyHas(hotel.unlockedCleaners, &CleanerUnlockInfo::cleanerId, word);
    };

    builder.places.push_back({std::string(kReception), !hotel.unlockConcierge.empty(), 0, true});
    builder.Single("parking", {}, itemHas("parker"), UpgradeEventType::Parking);
    // "barman" contains "bar", so the exclusion keeps an id such as "Barman_1" from being taken
    // for the bar.
    builder.Single("bar", "barman", itemHas("barman"), UpgradeEventType::Bar);
    builder.Single("restaurant", {}, supplierHas("waiter"), UpgradeEventType::Restaurant);
    builder.Every("toilet", supplierHas("supplier"), UpgradeEventType::Toilet);
    builder.Every("wending", supplierHas("supplier"), UpgradeEventType::Vending);
    builder.Single("swimmingpool", {}, cleanerHas("pool"), UpgradeEventType::Pool);
    builder.Single("firezone", {}, cleanerHas("lumberjack"), UpgradeEventType::FireZone);
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(builder.places);
}

}  // namespace IncomePlaces
