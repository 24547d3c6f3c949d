#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The remote game configuration, filled from the remote object "game_settings"; a field that it does not give keeps
/// the value below. The three balance texts start empty here: the game keeps its built-in tables for an empty one.
struct LumKitGameConfig {
    enum class Kind { Int, Float, Text };

    int some_param = 0;
    float other_param = 2.0f;
    std::string string_param;
    int areInstantOffersEnabled = 1;
    int isVipEnabled = 1;
    int areTimeBoostersEnabled = 1;
    int autoShowLimitedBooster = 0;
    int isTransportEnabled = 1;
    int inactivitySec = 20;
    std::string pricesBalance;
    std::string softOfferBalance;
    std::string customBalance;
    int showNearestUpgrade = 1;
    int hotelAccumulationLimit = 3000;
    int hotelIncomeNotificationThreshold = 3000;

    /// None for a key that is no field: the remote object may carry more than the game reads.
    static std::optional<Kind> KindOf(std::string_view key);
    /// From a JSON object's text whose values were checked against KindOf.
    static LumKitGameConfig FromJson(std::string_view text);
};
