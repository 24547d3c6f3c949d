/*
 * Ties the JSON keys of the remote configuration to the struct's fields through one table, which
 * KindOf and FromJson both search with Find. The type of an entry's member pointer serves twice:
 * its position in the variant is the key's kind, and it picks the conversion when a value is
 * assigned. FromJson begins with the defaults and overwrites a field only when the value's JSON
 * type fits.
 */
#include "sdk/LumKitGameConfig.h"

#include <nlohmann/json.hpp>
#include <variant>

namespace {

using Field = std::variant<int LumKitGameConfig::*, float LumKitGameConfig::*, std::string LumKitGameConfig::*>;

struct Entry {
    std::string_view key;
    Field field;
};

// Keys match exactly, case included. A field without a row here has no kind and is skipped by
// FromJson, so a new field needs both its declaration and a row.
constexpr Entry kFields[] = {
    {"some_param", &LumKitGameConfig::some_param},
    {"other_param", &LumKitGameConfig::other_param},
    {"string_param", &LumKitGameConfig::string_param},
    {"areInstantOffersEnabled", &LumKitGameConfig::areInstantOffersEnabled},
    {"isVipEnabled", &LumKitGameConfig::isVipEnabled},
    {"areTimeBoostersEnabled", &LumKitGameConfig::areTimeBoostersEnabled},
    {"autoShowLimitedBooster", &LumKitGameConfig::autoShowLimitedBooster},
    {"isTransportEnabled", &LumKitGameConfig::isTransportEnabled},
    {"inactivitySec", &LumKitGameConfig::inactivitySec},
    {"pricesBalance", &LumKitGameConfig::pricesBalance},
    {"softOfferBalance", &LumKitGameConfig::softOfferBalance},
    {"customBalance", &LumKitGameConfig::customBalance},
    {"showNearestUpgrade", &LumKitGameConfig::showNearestUpgrade},
    {"hotelAccumulationLimit", &LumKitGameConfig::hotelAccumulationLimit},
    {"hotelIncomeNotificationThreshold", &LumKitGameConfig::hotelIncomeNotificationThreshold},
};

const Entry* Find(std::string_view key) {
    for (const Entry& entry : kFields) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<LumKitGameConfig::Kind> LumKitGameConfig::KindOf(std::string_view key) {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    // The alternatives of Field must stand in the order of Kind: int is index 0 and Kind::Int,
    // float 1, std::string 2. Reordering just one of them still compiles but reports wrong kinds.
    return static_cast<Kind>(entry->field.index());
}

LumKitGameConfig LumKitGameConfig::FromJson(std::string_view text) {
    LumKitGameConfig config;
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the defaults come back.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return config;
    for (const auto& [key, value] : json.items()) {
        const Entry* entry = Find(key);
        if (!entry) continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(config.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (value.is_string()) config.*member = value.get<std::string>();
                } else if constexpr (std::is_same_v<T, int>) {
                    // 20 is taken, while 20.0 is a floating-point number to the parser and leaves
                    // the field as it was.
                    if (value.is_number_integer()) config.*member = value.get<int>();
                } else {
                    if (value.is_number()) config.*member = value.get<float>();
                }
            },
            entry->field);
    }
    return config;
}
