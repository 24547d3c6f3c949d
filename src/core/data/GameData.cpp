#include "core/data/GameData.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "engine/base/Log.h"
#include "progression/BuiltInBalance.h"
#include "progression/RemoteBalanceFiller.h"
#include "sdk/LumKitGameConfig.h"

void GameData::Initialize(const LumKitGameConfig& config) {
    engine::Log::Info("@@##Game Data Init");
    CurrentHotelId.emplace(std::string(kCurrentHotelKey), std::string(kDefaultHotel));
    savedGamePrefs.emplace(std::string(SavedGameData::kKey), SavedGameData::DefaultSettings());
    savedGameData = &savedGamePrefs->Value();
    savedGameData->CheckOnNewHotels();
    savedGamePrefs->Save();
    currentHotel = &savedGameData->HotelByName(CurrentHotelId->Value());
    if (downloadRemoteSettings) FillRemoteBalance(config);
    if (savedGameData->MoveLegacyTransport(*currentHotel)) savedGamePrefs->Save();
    FillHotelsIncome();
    currentRemoteData = FindRemoteData(currentHotel->Id);
    wallet = std::make_unique<Wallet>(initializAmountOfMoney);
    ingameOfferData.SetCurrentHotelData(currentHotel->Id);
}

void GameData::FillRemoteBalance(const LumKitGameConfig& config) {
    RemoteBalanceFiller::FillBalance(remoteData, ingameOfferData, BuiltInBalance::WithDefaults(config));
    hotelsData.hotelAccumulationLimit = config.hotelAccumulationLimit;
    hotelsData.hotelIncomeLimitToNotify = config.hotelIncomeNotificationThreshold;
}

void GameData::Save() {
    if (!IsDirty) return;
    savedGamePrefs->Save();
    IsDirty = false;
}

void GameData::SwitchCurrentHotel(const std::string& hotel) {
    CurrentHotelId->SetValue(hotel);
    CurrentHotelId->Save();
    currentHotel = &savedGameData->HotelByName(hotel);
    currentRemoteData = FindRemoteData(currentHotel->Id);
    ingameOfferData.SetCurrentHotelData(currentHotel->Id);
}

void GameData::UnlockHotel(HotelId id) {
    if (IsHotelUnlocked(id)) return;
    savedGameData->unlockedHotels->push_back(id);
    Dirty();
    Save();
}

bool GameData::IsHotelUnlocked(HotelId id) const {
    return std::ranges::find(*savedGameData->unlockedHotels, id) != savedGameData->unlockedHotels->end();
}

int GameData::GetHotelLevel(HotelId id) const {
    const ::HotelData* hotel = savedGameData->FindHotel(id);
    return hotel ? hotel->UpgradeLevel : 0;
}

void GameData::UnlockTransport(TransportType type) {
    auto& unlocked = savedGameData->unlockedTransport;
    if (!unlocked) unlocked.emplace();
    if (std::ranges::find(*unlocked, type) == unlocked->end()) unlocked->push_back(type);
    Dirty();
    Save();
}

const std::vector<TransportType>& GameData::GetUnlockedTransport() {
    if (!savedGameData->unlockedTransport) savedGameData->unlockedTransport.emplace();
    return *savedGameData->unlockedTransport;
}

void GameData::SetPermanentTransport(TransportType type) {
    if (type == savedGameData->permanentTransport) return;
    savedGameData->permanentTransport = type;
    Dirty();
    Save();
    OnPlayerSettingsUpdated(type, savedGameData->playerSkin);
}

void GameData::SetPlayerSkin(PlayerSkinType skin) {
    if (skin == savedGameData->playerSkin) return;
    savedGameData->playerSkin = skin;
    Dirty();
    Save();
    OnPlayerSettingsUpdated(savedGameData->permanentTransport, skin);
}

RemoteData* GameData::FindRemoteData(HotelId id) {
    const auto found = std::ranges::find(remoteData, id, &RemoteData::Id);
    return found == remoteData.end() ? nullptr : &*found;
}

const RemoteData* GameData::FindRemoteData(HotelId id) const { return const_cast<GameData*>(this)->FindRemoteData(id); }
