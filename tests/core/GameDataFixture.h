#pragma once

#include <memory>
#include <string>

#include "core/data/GameData.h"
#include "core/storage/PreferenceStore.h"
#include "engine/assets/Node.h"
#include "sdk/LumKitGameConfig.h"
#include "support/Sandbox.h"

/// Game data with a small balance of its own: two hotels, a few priced items and passive rates. The remote tables of
/// `config` are null, so nothing but the asset counts unless a test sets a text.
class GameDataFixture : public testing::Test {
protected:
    GameDataFixture() { config.pricesBalance = config.customBalance = config.softOfferBalance = "null"; }

    static constexpr const char* kAsset = R"(
initializAmountOfMoney: [{Dollar: 25}]
hotelsData: {hotelAccumulationLimit: 3000}
remoteData:
  - Id: Hotel_1
    conciergeUpgradeSpeedData: [{serveTime: 1}, {serveTime: 2}, {serveTime: 3}]
    roomUnlockData:
      - {Id: Zone_1.Room_02, costs: [15, 100, 200]}
    upgradeEventsRewardInfo: [{upgradeType: Room, level: 1, starsReward: 2}]
  - Id: Hotel_2
    passiveIncomeInfo:
      - {upgradeType: Room, level: 1, income: 0.05}
      - {upgradeType: Room, level: 2, income: 0.25}
      - {upgradeType: Parking, level: 1, income: 0.1}
      - {upgradeType: Bar, level: 1, income: 0.1}
      - {upgradeType: Toilet, level: 1, income: 0.1}
ingameOfferData:
  ingameOfferInfoByHotel: [{id: Hotel_1}, {id: Hotel_2}]
)";

    /// A new run of the game on the same store: what was flushed is there.
    GameData& Start() {
        PreferenceStore::Save();
        data = std::make_unique<GameData>();
        engine::ReadFields(*data, engine::Node::Parse(kAsset));
        data->Initialize(config);
        return *data;
    }
    HotelData& Hotel(HotelId id) { return *data->savedGameData->FindHotel(id); }
    std::string Stored() const { return PreferenceStore::GetString(SavedGameData::kKey); }

    Sandbox sandbox;
    LumKitGameConfig config;
    std::unique_ptr<GameData> data;
};
