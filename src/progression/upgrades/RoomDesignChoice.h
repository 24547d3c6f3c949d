#pragma once

#include <functional>
#include <vector>

#include "progression/upgrades/RoomUpgradeData.h"

/// What the room upgrader hands the popup in which the player picks the design of a room's next level.
struct RoomDesignRequest {
    std::vector<RoomUpgradeData::PopupOptionInfo> optionsInfo;
    /// The level the room is being given.
    int roomNextNumber = 0;
    float moneyMultiplier = 1;
    int starsReward = 0;
    /// For a design given for a watched video.
    int rwStarsReward = 0;
    /// Shows design n in the room.
    std::function<void(int)> onPreviewClicked;
    /// Builds design n for good; only the first answer counts.
    std::function<void(int)> onOptionChosen;
    /// Run once the popup stands, before its first preview.
    std::function<void()> OnInitialized;
};

namespace RoomDesignChoice {

/// Opens the design popup. While nothing is set, the first design is taken at once, as a popup without choices
/// would.
std::function<void(RoomDesignRequest)>& Open();

}  // namespace RoomDesignChoice
