// The JSON form of the saved record. Only this file sees the JSON library, which doubles the compile time of a header.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/save/SavedGameData.h"
#include "core/storage/DateText.h"

namespace {

using Json = nlohmann::ordered_json;

// Writing

/// The shortest text that reads back as the same float, so that 0.1 is stored as 0.1 and not 0.10000000149.
Json Number(float value) { return std::stod(fmt::format("{}", value)); }

template <class E>
Json EnumList(const std::vector<E>& values) {
    // Starts from an explicit array because a default Json is null, and for the lists that may be
    // absent null would read back as absent instead of empty.
    Json list = Json::array();
    for (E value : values) list.push_back(static_cast<int>(value));
    return list;
}

template <class E>
Json OptionalEnumList(const std::optional<std::vector<E>>& values) {
    // An absent list becomes null and an empty one [], so that loading can tell them apart.
    return values ? EnumList(*values) : Json(nullptr);
}

// WriteAll below calls Write from a template. Argument-dependent lookup does not search this
// unnamed namespace for a global type, so the overload has to be declared before WriteAll.
Json Write(const HotelData& hotel);

// Takes the writer as a callable because the name Write is overloaded and cannot be deduced as an
// argument; callers wrap it in a lambda.
template <class List, class Write>
Json Records(const List& list, Write write) {
    Json array = Json::array();
    for (const auto& record : list) array.push_back(write(record));
    return array;
}

Json Write(const Price& price) {
    // The library turns a braced list into an object when every element is a pair that starts with
    // a string. ordered_json keeps the keys in the order given.
    return {{"currency", static_cast<int>(price.currency)}, {"value", Number(price.value)}};
}

Json Write(const Cost& cost) {
    return {{"Price", Records(cost.Price, [](const Price& p) { return Write(p); })},
            {"hasShowAd", cost.hasShowAd},
            {"IsZero", cost.IsZero()},
            {"IsAd", cost.IsAd()}};
}

Json Write(const CostData& data) {
    return {{"Id", data.Id}, {"costs", Records(data.costs, [](const Cost& c) { return Write(c); })}};
}

Json Write(const RoomUnlockInfo& room) {
    return {{"roomId", room.roomId}, {"roomLevel", room.roomLevel}, {"usedItemsSequence", room.usedItemsSequence}};
}

Json Write(const CleanerUnlockInfo& station) { return {{"cleanerId", station.cleanerId}, {"level", station.level}}; }

Json Write(const CustomizationItem& item) {
    return {{"targetType", static_cast<int>(item.targetType)},
            {"type", static_cast<int>(item.type)},
            {"id", item.id},
            {"isUsed", item.isUsed}};
}

// Picks the Write overload by the element type; each one used must be declared above this point.
template <class Record>
Json WriteAll(const Record& list) {
    return Records(list, [](const auto& record) { return Write(record); });
}

// Keys must match those in ReadItem for HotelData letter for letter. A key changed on one side
// only counts as missing when read, and the field silently keeps its default.
Json Write(const HotelData& hotel) {
    return {{"version", hotel.version},
            {"Id", static_cast<int>(hotel.Id)},
            {"UpgradeLevel", hotel.UpgradeLevel},
            {"StartsCount", hotel.StartsCount},
            {"TimeHotelWasLeft", hotel.TimeHotelWasLeft},
            {"conciergeLevel", hotel.conciergeLevel},
            {"cleanerLevel", hotel.cleanerLevel},
            {"conciergeCanCollectMoney", hotel.conciergeCanCollectMoney},
            {"cleanerCanCollectMoney", hotel.cleanerCanCollectMoney},
            {"unlockConcierge", EnumList(hotel.unlockConcierge)},
            {"unlockCleaner", EnumList(hotel.unlockCleaner)},
            {"unlockItems", hotel.unlockItems},
            {"unlockedSuppliers", WriteAll(hotel.unlockedSuppliers)},
            {"unlockedCleaners", WriteAll(hotel.unlockedCleaners)},
            {"unlockedRooms", WriteAll(hotel.unlockedRooms)},
            {"unlockedData", WriteAll(hotel.unlockedData)},
            {"unlockedTransport", OptionalEnumList(hotel.unlockedTransport)},
            {"unlockedCustomize", WriteAll(hotel.unlockedCustomize)}};
}

// Reading: a missing key or a null value leaves the field as it is, unless the field is a list that may be absent.

const Json* Member(const Json& object, const char* key) {
    // Missing and null look the same to callers: both give a null pointer. Lists do not come
    // through here, because for them null has its own effect.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Goes through double, so whole numbers and fractions are both accepted and a fraction is cut
// towards zero: 2.9 gives 2. Clamping comes before the cast because converting a double outside
// the int range is undefined; 3000000000 gives 2147483647. Text and booleans throw.
int ToInt(const Json& value) {
    if (!value.is_number()) throw std::invalid_argument(fmt::format("a {} is not a number", value.type_name()));
    const double number = value.get<double>();
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Read(const Json& object, const char* key, int& into) {
    if (const Json* value = Member(object, key)) into = ToInt(*value);
}

/// A level below 0 would index before the first row of a table.
void ReadLevel(const Json& object, const char* key, int& into) {
    Read(object, key, into);
    into = std::max(into, 0);
}

void Read(const Json& object, const char* key, float& into) {
    if (const Json* value = Member(object, key)) into = value->get<float>();
}

void Read(const Json& object, const char* key, bool& into) {
    if (const Json* value = Member(object, key)) into = value->get<bool>();
}

void Read(const Json& object, const char* key, std::string& into) {
    if (const Json* value = Member(object, key)) into = value->get<std::string>();
}

template <class E>
    requires std::is_enum_v<E>
void Read(const Json& object, const char* key, E& into) {
    // The number is cast without being looked up among the members, so an unnamed one does not
    // throw.
    if (const Json* value = Member(object, key)) into = static_cast<E>(ToInt(*value));
}

void ReadItem(const Json& value, int& into) { into = ToInt(value); }
void ReadItem(const Json& value, std::string& into) { into = value.get<std::string>(); }
template <class E>
    requires std::is_enum_v<E>
void ReadItem(const Json& value, E& into) {
    into = static_cast<E>(ToInt(value));
}
// Declared ahead of ReadList for the same reason as Write above: the template must already see
// each overload. They also nest through it, as a hotel reads its cost tables, those their costs,
// and those their prices.
void ReadItem(const Json& value, Price& into);
void ReadItem(const Json& value, Cost& into);
void ReadItem(const Json& value, CostData& into);
void ReadItem(const Json& value, RoomUnlockInfo& into);
void ReadItem(const Json& value, CleanerUnlockInfo& into);
void ReadItem(const Json& value, CustomizationItem& into);
void ReadItem(const Json& value, HotelData& into);

/// The items of an array; a null item is skipped, since nothing could use it.
template <class List>
List ReadList(const Json& array) {
    if (!array.is_array()) throw std::invalid_argument(fmt::format("a {} is not a list", array.type_name()));
    List list;
    for (const Json& item : array) {
        if (item.is_null()) continue;
        // The item is built with its defaults and then filled in place, so keys missing from the
        // text keep them. [1, null, 3] gives two items.
        ReadItem(item, list.emplace_back());
    }
    return list;
}

// The constraint keeps enumerations out of this overload, where they would compete with the one
// made for them; a type fits only if it can grow by emplace_back().
template <class List>
void Read(const Json& object, const char* key, List& into)
    requires requires { into.emplace_back(); }
{
    const auto found = object.find(key);
    if (found == object.end()) return;
    into = found->is_null() ? List{} : ReadList<List>(*found);
}

/// Here null means absent.
template <class Item>
void Read(const Json& object, const char* key, std::optional<std::vector<Item>>& into) {
    const auto found = object.find(key);
    // A missing key keeps the starting value: an empty list for a hotel's unlockedTransport, an
    // absent one for the game's.
    if (found == object.end()) return;
    into = found->is_null() ? std::nullopt : std::optional(ReadList<std::vector<Item>>(*found));
}

// Without this check an array or a plain number would pass for a record with no keys, since find
// on it reports nothing found, and the fields would keep their defaults unnoticed.
void RequireRecord(const Json& value) {
    if (!value.is_object()) throw std::invalid_argument(fmt::format("a {} is not a record", value.type_name()));
}

void ReadItem(const Json& object, Price& into) {
    RequireRecord(object);
    Read(object, "currency", into.currency);
    Read(object, "value", into.value);
}

/// IsZero and IsAd are written for readers of the file, and worked out again from the prices.
void ReadItem(const Json& object, Cost& into) {
    RequireRecord(object);
    Read(object, "Price", into.Price);
    Read(object, "hasShowAd", into.hasShowAd);
}

void ReadItem(const Json& object, CostData& into) {
    RequireRecord(object);
    Read(object, "Id", into.Id);
    Read(object, "costs", into.costs);
}

void ReadItem(const Json& object, RoomUnlockInfo& into) {
    RequireRecord(object);
    Read(object, "roomId", into.roomId);
    ReadLevel(object, "roomLevel", into.roomLevel);
    Read(object, "usedItemsSequence", into.usedItemsSequence);
}

void ReadItem(const Json& object, CleanerUnlockInfo& into) {
    RequireRecord(object);
    Read(object, "cleanerId", into.cleanerId);
    ReadLevel(object, "level", into.level);
}

void ReadItem(const Json& object, CustomizationItem& into) {
    RequireRecord(object);
    Read(object, "targetType", into.targetType);
    Read(object, "type", into.type);
    Read(object, "id", into.id);
    Read(object, "isUsed", into.isUsed);
}

void ReadItem(const Json& object, HotelData& into) {
    RequireRecord(object);
    Read(object, "version", into.version);
    Read(object, "Id", into.Id);
    ReadLevel(object, "UpgradeLevel", into.UpgradeLevel);
    Read(object, "StartsCount", into.StartsCount);
    Read(object, "TimeHotelWasLeft", into.TimeHotelWasLeft);
    // An away clock that cannot be read would stop every income sum of the hotel.
    if (!into.TimeHotelWasLeft.empty() && !DateText::FromJson(into.TimeHotelWasLeft)) into.TimeHotelWasLeft.clear();
    ReadLevel(object, "conciergeLevel", into.conciergeLevel);
    ReadLevel(object, "cleanerLevel", into.cleanerLevel);
    Read(object, "conciergeCanCollectMoney", into.conciergeCanCollectMoney);
    Read(object, "cleanerCanCollectMoney", into.cleanerCanCollectMoney);
    Read(object, "unlockConcierge", into.unlockConcierge);
    Read(object, "unlockCleaner", into.unlockCleaner);
    Read(object, "unlockItems", into.unlockItems);
    Read(object, "unlockedSuppliers", into.unlockedSuppliers);
    Read(object, "unlockedCleaners", into.unlockedCleaners);
    Read(object, "unlockedRooms", into.unlockedRooms);
    Read(object, "unlockedData", into.unlockedData);
    // Null here marks a list already moved to the game, so that state survives saving and loading.
    Read(object, "unlockedTransport", into.unlockedTransport);
    Read(object, "unlockedCustomize", into.unlockedCustomize);
}

}  // namespace

// Malformed text throws in parse, and text such as [] in RequireRecord, before the record is
// touched. A wrong type further in throws after earlier fields have been replaced, so the record
// is then only partly read. Missing hotels are not added here; CheckOnNewHotels does that.
void ReadJson(std::string_view text, SavedGameData& record) {
    const Json object = Json::parse(text);
    RequireRecord(object);
    Read(object, "unlockedHotels", record.unlockedHotels);
    Read(object, "HotelData", record.HotelData);
    Read(object, "unlockedTransport", record.unlockedTransport);
    Read(object, "permanentTransport", record.permanentTransport);
    Read(object, "playerSkin", record.playerSkin);
}

std::string WriteJson(const SavedGameData& record) {
    const Json object = {{"unlockedHotels", OptionalEnumList(record.unlockedHotels)},
                         {"HotelData", WriteAll(record.HotelData)},
                         {"unlockedTransport", OptionalEnumList(record.unlockedTransport)},
                         {"permanentTransport", static_cast<int>(record.permanentTransport)},
                         {"playerSkin", static_cast<int>(record.playerSkin)}};
    // Without an indent argument dump gives one compact line; it throws if a string is not valid
    // UTF-8.
    return object.dump();
}
