/*
 * Translates records from a session's event bus into tracking calls, with its counters kept in the
 * preference store. Initialize loads the counters once and moves the listener to the given
 * session's bus, and Listener routes a record to one handler. Some handlers send at once, while
 * dollar changes are first summed per place and chunks wait in a saved table between their start
 * and completion. OnFrame drives both timed parts and goes on doing so after Deinitialize, which
 * only lets go of the bus.
 */
#include "platform/analytics/Analytics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/data/GameData.h"
#include "core/data/IdWords.h"
#include "core/events/CoreEvents.h"
#include "core/events/GameEventSystem.h"
#include "core/save/HotelId.h"
#include "core/session/SessionEvents.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "platform/AnalyticsRewardOfferEvent.h"
#include "platform/InappPopupOpenEvent.h"
#include "progression/ProgressSession.h"
#include "progression/upgrades/BaseUpgrader.h"
#include "progression/upgrades/UpgradeEvents.h"
#include "sdk/LumKit.h"
#include "ui/hud/StarsAddEvent.h"

namespace {

using Json = nlohmann::ordered_json;

std::string KindName(const BaseUpgrader& upgrader) {
    return IdWords::Lower(engine::EnumName(upgrader.UpgradeEventType()));
}

/// The zone's text in the zone events: a pool's supply point is its towel shelf.
std::string ZoneName(const ZoneStateEvent& state) {
    if (state.type == UpgradeEventType::Pool && state.isSpecial) return "towels";
    return IdWords::Lower(engine::EnumName(state.type));
}

/// Null for a value that is no table of chunks, which counts as an empty one.
std::optional<engine::OrderedMap<std::string, Analytics::ChunkItemInfo>> ParseChunks(const std::string& text) {
    // With exceptions switched off, malformed text parses to a discarded value, which is no object
    // and so leaves here too.
    const Json table = Json::parse(text, nullptr, false);
    if (!table.is_object()) return std::nullopt;
    engine::OrderedMap<std::string, Analytics::ChunkItemInfo> chunks;
    for (const auto& [key, entry] : table.items()) {
        // One bad entry rejects the whole table, so a partly read one is never returned. The type
        // checks also keep the get calls below from throwing.
        if (!entry.is_object()) return std::nullopt;
        const auto number = entry.find("itemNumber");
        const auto timer = entry.find("timer");
        if (number == entry.end() || !number->is_number_integer() || timer == entry.end() || !timer->is_number())
            return std::nullopt;
        chunks[key] = {number->get<int>(), timer->get<float>()};
    }
    return chunks;
}

}  // namespace

void Analytics::OnDestroy() { Dispose(); }

void Analytics::Initialize(ProgressSession& bound) {
    // The first counter stands for all five: they are created together, once, and later hotels go
    // on with the same values.
    if (!level) {
        CreateCounters();
        LoadChunks();
    }
    wasInitialized = true;
    // The listener has to leave the previous bus before the fields are overwritten, or the old
    // session would go on reporting here.
    Dispose();
    session = &bound;
    bus = &bound.EventBus();
    bus->Listener.Add(this, &Analytics::Listener);
}

void Analytics::Deinitialize() {
    if (session) Dispose();
}

void Analytics::Dispose() {
    // The bus is a bare pointer that is valid only as long as the session, so it is touched only
    // while the session reference still holds.
    if (session && bus) bus->Listener.Remove(this, &Analytics::Listener);
    session = {};
    bus = nullptr;
}

void Analytics::CreateCounters() {
    using namespace Core::Storage::Prefs;
    // The defaults match what Level, ZonesLevel and SublevelNumber return before the counters
    // exist: 0, 1 and 1.
    level = std::make_unique<PrefsInt>(std::string(kLevelKey), 0);
    zonesLevel = std::make_unique<PrefsInt>(std::string(kZonesLevelKey), 1);
    lastZoneId = std::make_unique<PrefsString>(std::string(kLastZoneKey), "");
    sublevelNumber = std::make_unique<PrefsInt>(std::string(kSublevelKey), 1);
    chunkItems = std::make_unique<PrefsString>(std::string(kChunkItemsKey), "");
}

void Analytics::LoadChunks() {
    chunkItemsDict.clear();
    if (chunkItems->Value().empty()) {
        SaveChunks();
        return;
    }
    // Only this class writes the table; a value that is no table came from elsewhere and holds no chunk of ours.
    if (auto chunks = ParseChunks(chunkItems->Value())) chunkItemsDict = std::move(*chunks);
}

void Analytics::SaveChunks() {
    // Starting from an object matters when no chunk is open: it dumps as {}, while a default value
    // would dump as null, which ParseChunks refuses.
    Json table = Json::object();
    for (const auto& [key, chunk] : chunkItemsDict)
        table[key] = {{"itemNumber", chunk.itemNumber}, {"timer", chunk.timer}};
    chunkItems->SetValue(table.dump());
}

void Analytics::Listener(const IEvent& record) {
    if (const auto* unlock = record.As<UnlockRoomEvent>()) {
        // An unlock whose id has the word "storage" neither raises the level nor completes a
        // chunk.
        if (!IdWords::Has(unlock->id, "storage")) OnUnlock(unlock->upgrader);
    } else if (const auto* staff = record.As<StaffEvent>()) {
        OnStaff(staff->upgrader);
    } else if (const auto* change = record.As<CurrencyChangeEvent>()) {
        OnCurrency(*change);
    } else if (const auto* unlocked = record.As<ItemUpgradeUnlockedEvent>()) {
        OnUpgradeUnlocked(unlocked->upgrader);
    } else if (const auto* stars = record.As<StarsAddEvent>()) {
        TrackStars(stars->amount, stars->previousAmount, stars->placement);
    } else if (const auto* upgrade = record.As<AnalyticsItemUpgrade>()) {
        OnItemUpgrade(*upgrade);
    } else if (const auto* zone = record.As<ZoneStateEvent>()) {
        OnZoneState(*zone);
    } else if (const auto* offer = record.As<AnalyticsRewardOfferEvent>()) {
        OnRewardOffer(*offer);
    } else if (const auto* popup = record.As<InappPopupOpenEvent>()) {
        if (popup->popupType == PopupType::InAppPopup) LumKit::trackEvent("shop");
    }
}

void Analytics::LevelStep() {
    // From a stored 4, this saves 5, reports 5 as completed and 6 as started.
    level->SetValue(level->Value() + 1);
    LumKit::trackLevelCompleted(level->Value(), 0);
    LumKit::trackLevelStarted(level->Value() + 1);
}

void Analytics::OnUnlock(const engine::Ref<BaseUpgrader>& upgrader) {
    // Counted before the null check, so an unlock without an upgrader still raises the level.
    LevelStep();
    if (!upgrader) return;
    if (upgrader->UpgradeEventType() == UpgradeEventType::Zone) {
        zonesLevel->SetValue(zonesLevel->Value() + 1);
    } else if (upgrader->Level() == 1) {
        ChunkCompleted(*upgrader);
    }
}

void Analytics::OnStaff(const engine::Ref<BaseUpgrader>& upgrader) {
    LevelStep();
    if (upgrader && upgrader->Level() == 1) ChunkCompleted(*upgrader);
}

void Analytics::OnCurrency(const CurrencyChangeEvent& change) {
    if (change.amount == 0) return;
    const int before = engine::FloorToInt(change.amountBefore);
    switch (change.currency) {
        case Currency::Ticket:
            // The sign picks the call, and the amount goes out positive. The absolute value is
            // taken before the floor: -2.5 is sent as 2, while flooring first would give -3 and so
            // 3.
            if (change.amount > 0)
                LumKit::trackHardIncome(engine::FloorToInt(change.amount), before, change.place);
            else
                LumKit::trackHardOutcome(engine::FloorToInt(std::fabs(change.amount)), before, change.place);
            return;
        case Currency::Dollar:
            // Purchases by ad are reported by the shop itself.
            if (change.place.find("shopAd") == std::string::npos)
                AddSoft(change.place, change.amount, change.amountBefore);
            return;
        case Currency::AD:
            return;
    }
}

void Analytics::AddSoft(const std::string& place, float amount, float amountBefore) {
    for (MoneyAnalyticsInfo& pending : moneyTimersByPlacement) {
        if (pending.place != place) continue;
        // Each change restarts the wait and leaves amountOnStart alone. At a balance of 100, +5
        // and then +7 within half a second go out as one income of 12 from 100.
        pending.changingAmount += amount;
        pending.timer = TimeToStopMoneyFlow;
        return;
    }
    moneyTimersByPlacement.push_back({place, amountBefore, amount, TimeToStopMoneyFlow});
}

void Analytics::OnUpgradeUnlocked(const engine::Ref<BaseUpgrader>& upgrader) {
    if (!upgrader) return;
    if (upgrader->UpgradeEventType() == UpgradeEventType::Zone) {
        lastZoneId->SetValue(ChunkKey(*upgrader));
    } else if (upgrader->Level() == 0) {
        ChunkStarted(*upgrader);
    }
}

void Analytics::OnItemUpgrade(const AnalyticsItemUpgrade& upgrade) {
    const UpgradeInfo info{upgrade.premium, upgrade.design};
    const Json extra = {{"premiumUpgrade", info.premiumUpgrade}, {"design", info.design}};
    LumKit::trackEvent("open_upgrade", upgrade.level, upgrade.moneySpent, upgrade.type, extra.dump());
}

void Analytics::OnZoneState(const ZoneStateEvent& state) {
    const std::string zone = ZoneName(state);
    if (state.isAlertActive) {
        LumKit::trackEvent(state.isSpecial ? "specialZone_alert" : "generalZone_alert", zone);
    } else {
        // The event's value is 0 when the state's player is set and 1 otherwise.
        LumKit::trackEvent(state.isSpecial ? "specialZone_fulfill" : "generalZone_fulfill", state.player ? 0 : 1, 0,
                           zone);
    }
}

void Analytics::OnRewardOffer(const AnalyticsRewardOfferEvent& offer) {
    std::string_view name;
    switch (offer.state) {
        case RewardOfferState::OfferShown:
            name = "rewarded_offer_alert";
            break;
        case RewardOfferState::OfferClick:
            name = "rewarded_offer_click";
            break;
        case RewardOfferState::OfferGet:
            name = "rewarded_offer_get";
            break;
        case RewardOfferState::None:
            return;
    }
    LumKit::trackEvent(name, engine::FloorToInt(offer.priceOffer), 0, offer.offerType);
}

void Analytics::TrackStars(int amount, int amountBefore, const std::string& place) {
    LumKit::trackEvent("stars_income", amount, amountBefore, place);
}

std::string Analytics::ChunkKey(const BaseUpgrader& upgrader) const {
    // With no session or no current hotel the part before the underscore is empty, and with no
    // linked object the part after it is. Start and completion must build the same key, or the
    // open chunk is not found.
    std::string hotel;
    if (session) {
        if (const auto& current = session->Data().CurrentHotelId)
            hotel = engine::EnumName(HotelIdExtends::FromString(HotelId::None, current->Value()));
    }
    const engine::Ref<BaseObject> target = upgrader.LinkedObject();
    return hotel + "_" + (target ? target->Id() : std::string());
}

void Analytics::ChunkStarted(const BaseUpgrader& upgrader) {
    const std::string key = ChunkKey(upgrader);
    // A chunk already open, perhaps loaded from the store, keeps its number and timer and sends no
    // second start.
    if (chunkItemsDict.contains(key)) return;
    const int number = sublevelNumber->Value();
    LumKit::trackEvent("chunk_started", number, 0, KindName(upgrader));
    // With the counter at 7, the event and the entry both carry 7 and the next chunk gets 8.
    chunkItemsDict[key] = {number, 0};
    SaveChunks();
    sublevelNumber->SetValue(number + 1);
}

void Analytics::ChunkCompleted(const BaseUpgrader& upgrader) {
    const std::string key = ChunkKey(upgrader);
    // This points into the table, so the event is sent before the entry is erased. A chunk that is
    // not open sends nothing.
    const ChunkItemInfo* chunk = chunkItemsDict.Find(key);
    if (!chunk) return;
    LumKit::trackEvent("chunk_completed", chunk->itemNumber, engine::RoundToInt(chunk->timer), KindName(upgrader));
    chunkItemsDict.erase(key);
    SaveChunks();
}

void Analytics::OnFrame() {
    if (!wasInitialized) return;
    const float delta = engine::Time::Delta();
    FlushMoney(delta);
    AdvanceChunks(delta);
}

void Analytics::FlushMoney(float delta) {
    for (MoneyAnalyticsInfo& pending : moneyTimersByPlacement) {
        pending.timer -= delta;
        if (pending.timer > 0) continue;
        const int start = engine::FloorToInt(pending.amountOnStart);
        if (pending.changingAmount > 0)
            LumKit::trackSoftIncome(engine::FloorToInt(pending.changingAmount), start, pending.place);
        else
            LumKit::trackSoftOutcome(engine::FloorToInt(std::fabs(pending.changingAmount)), start, pending.place);
        // Erasing here would invalidate the loop's iterators, so the places are gathered and
        // removed afterwards. A place stands for one entry, since AddSoft never adds a second for
        // it.
        itemsToDelete.push_back(pending.place);
    }
    for (const std::string& place : itemsToDelete) {
        const auto first = std::ranges::find(moneyTimersByPlacement, place, &MoneyAnalyticsInfo::place);
        if (first != moneyTimersByPlacement.end()) moneyTimersByPlacement.erase(first);
    }
    itemsToDelete.clear();
}

void Analytics::AdvanceChunks(float delta) {
    if (chunkItemsDict.empty()) return;
    currentChunksTimer += delta;
    if (currentChunksTimer < TrackChunksTimer) return;
    // The time gathered so far is added, not the constant: frames that sum to 3.02 seconds add
    // 3.02, so the excess is kept. Saving at this pace spares a write of the table on every frame.
    for (auto& [key, chunk] : chunkItemsDict) chunk.timer += currentChunksTimer;
    currentChunksTimer = 0;
    SaveChunks();
}
