/*
 * Reads the saved record into memory once and then serves the game through two pointers, one to
 * the current hotel's entry in that record and one to its row in the balance table.
 * SwitchCurrentHotel moves both pointers together. Changes are made in place and marked with
 * Dirty, and GameData::Save writes only while that mark is set. Whatever goes through Current or
 * Saved throws until Initialize has run.
 */
#include "core/data/GameData.h"

#include <algorithm>
#include <stdexcept>

#include "core/debug/Debug.h"
#include "core/save/HotelId.h"
#include "engine/base/Log.h"
#include "progression/BuiltInBalance.h"
#include "progression/RemoteBalanceFiller.h"
#include "sdk/LumKitGameConfig.h"

void GameData::Initialize(const LumKitGameConfig& config) {
    // Pads and staff hold on to records inside the saved record, which a second reading would replace.
    if (savedGameData) {
        Debug::LogError("The game data is already initialised");
        return;
    }
    engine::Log::Info("@@##Game Data Init");
    CurrentHotelId.emplace(std::string(kCurrentHotelKey), std::string(kDefaultHotel));
    // A stored name that is no hotel would leave no scene to load: the first hotel is taken, and kept.
    if (HotelIdExtends::FromString(HotelId::None, CurrentHotelId->Value()) == HotelId::None) {
        Debug::LogError("No hotel is called \"" + CurrentHotelId->Value() + "\": the first hotel is taken");
        CurrentHotelId->SetValue(std::string(kDefaultHotel));
        CurrentHotelId->Save();
    }
    savedGamePrefs.emplace(std::string(SavedGameData::kKey), SavedGameData::DefaultSettings());
    savedGameData = &savedGamePrefs->Value();
    Saved().CheckOnNewHotels();
    // Written straight to the store, because GameData::Save does nothing while the dirty flag is
    // clear.
    savedGamePrefs->Save();
    currentHotel = &Saved().HotelByName(CurrentHotelId->Value());
    // Comes before FillHotelsIncome, which works with the rates and the cap set here, and before
    // the pointer to the current row is taken from remoteData.
    if (downloadRemoteSettings) FillRemoteBalance(config);
    if (Saved().MoveLegacyTransport(*currentHotel)) savedGamePrefs->Save();
    FillHotelsIncome();
    currentRemoteData = FindRemoteData(Current().Id);
    wallet = std::make_unique<Wallet>(initializAmountOfMoney);
    ingameOfferData.SetCurrentHotelData(Current().Id);
}

void GameData::FillRemoteBalance(const LumKitGameConfig& config) {
    RemoteBalanceFiller::FillBalance(remoteData, ingameOfferData, BuiltInBalance::WithDefaults(config));
    hotelsData.hotelAccumulationLimit = config.hotelAccumulationLimit;
    hotelsData.hotelIncomeLimitToNotify = config.hotelIncomeNotificationThreshold;
}

// The flag is cleared after the write, so a write that throws leaves the data dirty for the next
// call.
void GameData::Save() {
    if (!IsDirty) return;
    savedGamePrefs->Save();
    IsDirty = false;
}

// Neither settles the hotel entered nor starts the clock of the one left: FillHotelIncome and
// SaveHotelLeftTime do that.
void GameData::SwitchCurrentHotel(const std::string& hotel) {
    CurrentHotelId->SetValue(hotel);
    CurrentHotelId->Save();
    currentHotel = &Saved().HotelByName(hotel);
    currentRemoteData = FindRemoteData(Current().Id);
    ingameOfferData.SetCurrentHotelData(Current().Id);
}

void GameData::UnlockHotel(HotelId id) {
    if (IsHotelUnlocked(id)) return;
    Saved().unlockedHotels->push_back(id);
    Dirty();
    Save();
}

bool GameData::IsHotelUnlocked(HotelId id) const {
    return std::ranges::find(*Saved().unlockedHotels, id) != Saved().unlockedHotels->end();
}

int GameData::GetHotelLevel(HotelId id) const {
    const ::HotelData* hotel = Saved().FindHotel(id);
    return hotel ? hotel->UpgradeLevel : 0;
}

void GameData::UnlockTransport(TransportType type) {
    auto& unlocked = Saved().unlockedTransport;
    if (!unlocked) unlocked.emplace();
    if (std::ranges::find(*unlocked, type) == unlocked->end()) unlocked->push_back(type);
    Dirty();
    Save();
}

// A record without the list gets an empty one, so that there is something to refer to; this alone
// does not mark the data dirty.
const std::vector<TransportType>& GameData::GetUnlockedTransport() {
    if (!Saved().unlockedTransport) Saved().unlockedTransport.emplace();
    return *Saved().unlockedTransport;
}

void GameData::SetPermanentTransport(TransportType type) {
    if (type == Saved().permanentTransport) return;
    Saved().permanentTransport = type;
    Dirty();
    Save();
    // Raised after the save and with both values, so a listener gets the pair whichever of the two
    // changed. Setting the same ride again returns before this.
    OnPlayerSettingsUpdated(type, Saved().playerSkin);
}

void GameData::SetPlayerSkin(PlayerSkinType skin) {
    if (skin == Saved().playerSkin) return;
    Saved().playerSkin = skin;
    Dirty();
    Save();
    OnPlayerSettingsUpdated(Saved().permanentTransport, skin);
}

// The object is const but the record behind the pointer is not, so const methods also reach data
// that can be changed.
HotelData& GameData::Current() const {
    if (!currentHotel) throw std::logic_error("The game data is used before it is initialised");
    return *currentHotel;
}

SavedGameData& GameData::Saved() const {
    if (!savedGameData) throw std::logic_error("The game data is used before it is initialised");
    return *savedGameData;
}

const RemoteData& GameData::Balance() const {
    // Static, so that the returned reference outlives the call.
    static const RemoteData defaults;
    if (currentRemoteData) return *currentRemoteData;
    Debug::LogError("The game data has no balance row for " + std::string(engine::EnumName(Current().Id)));
    return defaults;
}

RemoteData* GameData::FindRemoteData(HotelId id) {
    const auto found = std::ranges::find(remoteData, id, &RemoteData::Id);
    return found == remoteData.end() ? nullptr : &*found;
}

const RemoteData* GameData::FindRemoteData(HotelId id) const { return const_cast<GameData*>(this)->FindRemoteData(id); }
