#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/items/ItemsTransferData.h"
#include "core/audio/SoundData.h"
#include "core/money/Wallet.h"
#include "core/save/SavedGameData.h"
#include "core/storage/PrefsJson.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Time.h"
#include "hotel/HotelsData.h"
#include "offers/IngameOfferData.h"
#include "progression/RemoteData.h"
#include "progression/upgrades/RoomUpgradeData.h"

struct LumKitGameConfig;

/// The designer data asset "GameData" and, from Initialize on, the state of the running game: the wallet, the current
/// hotel, the saved record and the dirty flag that drives saving. It is the one door to saved progress, and survives
/// hotel switches.
class GameData {
public:
    static constexpr std::string_view kAddress = "GameData";
    static constexpr std::string_view kCurrentHotelKey = "currentHotelId";
    static constexpr std::string_view kDefaultHotel = "Hotel_1";
    /// Written by the auto-save: a JSON date, quotes included.
    static constexpr std::string_view kGameSavedKey = "LastTimeGameSaved";
    static constexpr std::string_view kReceptionId = "Lobby.Reception";

    /// Reads the saved record (writing it back at once), corrects the balance from `config` and settles what the
    /// hotels left behind earned. Runs once.
    void Initialize(const LumKitGameConfig& config);
    /// The remote tables over the asset's rows, with the game's own tables for texts the configuration left empty.
    void FillRemoteBalance(const LumKitGameConfig& config);

    void Dirty() { IsDirty = true; }
    /// Writes the saved record when it is dirty.
    void Save();
    /// A name that names no hotel is taken for the first hotel.
    void SwitchCurrentHotel(const std::string& hotel);

    // The properties of the current hotel and the designer tables.
    int HotelLevel() const { return Current().UpgradeLevel; }
    int TimeToWithdrawMoney() const { return timeToWithdrawMoney; }
    int MoneyCountInStack() const { return Balance().moneyCountInStack; }
    const std::vector<ConciergeData>& ConciergePrice() const { return Balance().conciergePrice; }
    const std::vector<CleanerData>& CleanerPrice() const { return Balance().cleanerPrice; }

    // Hotels.
    /// Saves at once when the hotel was not yet open.
    void UnlockHotel(HotelId id);
    const std::vector<HotelId>& GetUnlockedHotels() const { return *Saved().unlockedHotels; }
    bool IsHotelUnlocked(HotelId id) const;
    /// 0 for a hotel without an entry.
    int GetHotelLevel(HotelId id) const;

    // Unlock records of the current hotel.
    /// The record that payments reduce: the saved one, or a copy of the balance entry, or for an id with "_ad" three
    /// levels of one watched video each. A new record joins the saved record and marks the data dirty.
    CostData& GetRoomUnlockData(const std::string& id);
    CostData& GetStendCost(const std::string& id);
    bool IsUnlockedItem(std::string_view id) const;
    void UnlockItem(const std::string& id);

    // Staff of the current hotel.
    const std::vector<ConciergeId>& GetUnlockConcierges() const { return Current().unlockConcierge; }
    void UnlockConcierge(ConciergeId id);
    int GetConciergeUpgrades() const { return static_cast<int>(Current().unlockConcierge.size()); }
    const std::vector<CleanerId>& GetUnlockCleaners() const { return Current().unlockCleaner; }
    void UnlockCleaner(CleanerId id);
    /// The row of the saved level; a level past the table takes its last row.
    const ConciergeUpgradeSpeedData& GetConciergeData() const;
    const CleanerUpgradeSpeedData& GetCleanerData() const;
    /// Marks dirty.
    void UpgradeSupplier(const std::string& stationId, int level);
    CleanerUnlockInfo* GetSupplierUnlockInfo(std::string_view stationId);
    /// Marks dirty.
    void UpgradeCleaner(const std::string& stationId, int level);
    CleanerUnlockInfo* GetCleanerUpgrades(std::string_view stationId);

    // Rooms and stars of the current hotel.
    void UpgradeRoom(const std::string& roomId, int level, int variant);
    RoomUnlockInfo* GetRoomUpgrades(std::string_view roomId);
    const RoomIncomeInfo* GetUpgradeRoomData(int roomLevel) const;
    /// Nothing for a level without a row.
    Price Tips(int roomLevel) const;
    /// -1 when no row has that type and level.
    int GetStarsForItemUpgrade(UpgradeEventType type, int level) const;

    // Rides and skin, for the whole game; each change is saved at once.
    void UnlockTransport(TransportType type);
    const std::vector<TransportType>& GetUnlockedTransport();
    TransportType GetPermanentTransport() const { return Saved().permanentTransport; }
    void SetPermanentTransport(TransportType type);
    PlayerSkinType GetPlayerSkin() const { return Saved().playerSkin; }
    void SetPlayerSkin(PlayerSkinType skin);

    // Income of hotels left behind: nothing runs there, so what waits is worked out from the away clock.
    using Income = engine::OrderedMap<std::string, float>;
    /// The money lying at each place that counts, by place id, and its sum.
    Income CalculateSavedIncome(HotelId hotel, float& total) const;
    /// What lies and what was earned since the hotel was left, within the cap.
    Income CalculatePassiveIncome(HotelId hotel) const;
    float GetAllHotelIncome(HotelId hotel) const;
    /// Lays what waits at the places of a hotel that was left, and stops its clock. The caller saves.
    void FillHotelIncome(HotelId hotel);
    /// Starts the away clock now, or stops it; saves at once.
    void SaveHotelLeftTime(HotelId hotel, bool left);
    /// At start-up: settles every open hotel and starts the clocks of all but the current one.
    void FillHotelsIncome();
    /// After the waiting money was collected from the map: the clock starts again and the places are empty.
    void ResetHotelSavedMoney(HotelId hotel);
    /// The last auto-save; the zero date when there was none.
    static engine::DateTime GameSavedTime();

    // Run-time state.
    std::unique_ptr<Wallet> wallet;
    std::optional<Core::Storage::Prefs::PrefsString> CurrentHotelId;
    std::optional<Core::Storage::Prefs::PrefsJson<SavedGameData>> savedGamePrefs;
    SavedGameData* savedGameData = nullptr;
    ::HotelData* currentHotel = nullptr;
    /// Null while the asset has no row for the current hotel.
    RemoteData* currentRemoteData = nullptr;
    bool IsDirty = false;

    /// The saved ride and skin, after either changed; the session passes it on to its bus.
    engine::Event<TransportType, PlayerSkinType> OnPlayerSettingsUpdated;

    // Designer fields.
    std::vector<Price> initializAmountOfMoney;
    int timeToWithdrawMoney = 1;
    std::vector<RemoteData> remoteData;
    IngameOfferData ingameOfferData;
    HotelsData hotelsData;
    /// Off skips the remote balance, for trying out the asset's own values.
    bool downloadRemoteSettings = true;
    /// The game's sounds, handed to the sound service at start-up.
    engine::Asset<SoundData> soundData;
    /// How carried items fly between holders.
    engine::Asset<ItemsTransferData> itemsTransferData;
    /// The designs of the guest rooms and the looks of the pay pads.
    engine::Asset<RoomUpgradeData> roomUpgradeData;

    DESIGNER_FIELDS(initializAmountOfMoney, timeToWithdrawMoney, remoteData, ingameOfferData, hotelsData,
                    downloadRemoteSettings, soundData, itemsTransferData, roomUpgradeData)

private:
    /// Throw before Initialize, so that a call too early is a logged error.
    ::HotelData& Current() const;
    SavedGameData& Saved() const;
    /// The current hotel's row; without one, the defaults, with an error line.
    const RemoteData& Balance() const;
    RemoteData* FindRemoteData(HotelId id);
    const RemoteData* FindRemoteData(HotelId id) const;
    float ElapsedSeconds(const ::HotelData& hotel) const;
};
