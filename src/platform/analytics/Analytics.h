#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/storage/PrefsScalar.h"
#include "core/storage/PrefsString.h"
#include "engine/Engine.h"
#include "engine/base/OrderedMap.h"

class IEvent;
class BaseUpgrader;
class ProgressSession;
class GameEventSystem;
struct CurrencyChangeEvent;
struct ZoneStateEvent;
struct AnalyticsItemUpgrade;
struct AnalyticsRewardOfferEvent;

/// Turns what happens in a hotel into the publisher's analytics: a level counter that every unlock and hire raises,
/// chunks (an upgradable thing from its first unlock to its first level) with their numbers and open time, money in
/// and out, stars, upgrades, zone alerts, offers and the shop. It lives on the hotels controller for the whole run
/// and is bound to each hotel's session in turn; its counters live in the preference store.
class Analytics : public engine::Behaviour {
public:
    /// Seconds between the advances of the open chunks' timers, and so between saves of their table.
    static constexpr float TrackChunksTimer = 3;
    /// Seconds a place must be quiet before its summed dollars are sent, so that a pile of bills is one call.
    static constexpr float TimeToStopMoneyFlow = 0.5f;

    static constexpr std::string_view kLevelKey = "Level";
    static constexpr std::string_view kZonesLevelKey = "ZonesLevel";
    static constexpr std::string_view kLastZoneKey = "LastZoneId";
    static constexpr std::string_view kSublevelKey = "SublevelNumber";
    static constexpr std::string_view kChunkItemsKey = "ChunkItems";

    struct ChunkItemInfo {
        int itemNumber = 0;
        /// Seconds open.
        float timer = 0;
    };

    struct MoneyAnalyticsInfo {
        std::string place;
        /// The balance before the first change.
        float amountOnStart = 0;
        float changingAmount = 0;
        /// Seconds left until the sum is sent.
        float timer = 0;
    };

    /// The extra of an "open_upgrade" event.
    struct UpgradeInfo {
        int premiumUpgrade = -1;
        int design = -1;
    };

    void OnFrame() override;
    void OnDestroy() override;

    /// Binds the listener to this session's bus; the counters are read from the store on the first call.
    void Initialize(ProgressSession& session);
    /// Before the hotel is left: the listener is taken off its bus. Pending sums and open chunks stay.
    void Deinitialize();
    /// Takes the listener off the bus, whatever the state.
    void Dispose();

    int Level() const { return level ? level->Value() : 0; }
    int ZonesLevel() const { return zonesLevel ? zonesLevel->Value() : 1; }
    int SublevelNumber() const { return sublevelNumber ? sublevelNumber->Value() : 1; }
    const engine::OrderedMap<std::string, ChunkItemInfo>& OpenChunks() const { return chunkItemsDict; }

    void TrackStars(int amount, int amountBefore, const std::string& place);

private:
    void CreateCounters();
    void LoadChunks();
    void SaveChunks();
    void Listener(const IEvent& record);

    void LevelStep();
    void OnUnlock(const engine::Ref<BaseUpgrader>& upgrader);
    void OnStaff(const engine::Ref<BaseUpgrader>& upgrader);
    void OnCurrency(const CurrencyChangeEvent& change);
    void OnUpgradeUnlocked(const engine::Ref<BaseUpgrader>& upgrader);
    void OnItemUpgrade(const AnalyticsItemUpgrade& upgrade);
    void OnZoneState(const ZoneStateEvent& state);
    void OnRewardOffer(const AnalyticsRewardOfferEvent& offer);
    void AddSoft(const std::string& place, float amount, float amountBefore);
    void ChunkStarted(const BaseUpgrader& upgrader);
    void ChunkCompleted(const BaseUpgrader& upgrader);
    std::string ChunkKey(const BaseUpgrader& upgrader) const;

    void FlushMoney(float delta);
    void AdvanceChunks(float delta);

    std::vector<MoneyAnalyticsInfo> moneyTimersByPlacement;
    std::vector<std::string> itemsToDelete;
    engine::OrderedMap<std::string, ChunkItemInfo> chunkItemsDict;
    engine::Ref<ProgressSession> session;
    /// The bus the listener is on; valid while `session` is.
    GameEventSystem* bus = nullptr;
    std::unique_ptr<Core::Storage::Prefs::PrefsInt> level;
    std::unique_ptr<Core::Storage::Prefs::PrefsInt> zonesLevel;
    std::unique_ptr<Core::Storage::Prefs::PrefsString> lastZoneId;
    std::unique_ptr<Core::Storage::Prefs::PrefsInt> sublevelNumber;
    std::unique_ptr<Core::Storage::Prefs::PrefsString> chunkItems;
    float currentChunksTimer = 0;
    bool wasInitialized = false;
};
