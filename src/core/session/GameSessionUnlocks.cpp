// The session's unlock and staff operations: each changes the current hotel's record and marks the data dirty.
#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/debug/Debug.h"
#include "core/events/CoreEvents.h"
#include "core/session/GameSession.h"
#include "core/session/SessionEvents.h"
#include "core/session/SessionSeams.h"
#include "hotel/Hotel.h"
#include "hotel/reception/Reception.h"
#include "platform/SDKManager.h"
#include "progression/upgrades/BaseUpgrader.h"

namespace {

constexpr std::string_view kContinuityEvent = "self_Continuity";
constexpr std::string_view kContinuityKey = "continuity";

/// The hotel proper, where the scene has one; the stand-in of a bare scene has none of its parts.
::Hotel* HotelOf(const GameSession& session) {
    // A session may have no hotel object, and an object may carry no Hotel; both cases end in
    // null, so callers test one pointer.
    engine::Object* object = session.HotelObject();
    return object ? object->Get<::Hotel>().Get() : nullptr;
}

}  // namespace

std::string GameSession::ContinuityText(UpgradeEventType type, int level, std::string_view sign, std::string_view id) {
    switch (type) {
        case UpgradeEventType::Room:
            if (level <= 1) return fmt::format("unlockroom_{}0_{}", sign, id);
            // The number is one less than the level reached: with sign "A" and id "R1", level 3
            // gives "upgraderoom_A2_R1", while level 1 or below gives "unlockroom_A0_R1".
            return fmt::format("upgraderoom_{}{}_{}", sign, level - 1, id);
        case UpgradeEventType::Zone:
            return fmt::format("extension_{}_{}", sign, id);
        case UpgradeEventType::Toilet:
        case UpgradeEventType::Restaurant:
        case UpgradeEventType::Vending:
            return fmt::format("unlockribbon_{}_{}", sign, id);
        default:
            // Empty text tells UpgradeRoom to send no continuity event.
            return {};
    }
}

// The record is changed and marked dirty before the event goes out, so a listener finds the new
// level in the data. `sendEvent` holds back only UnlockRoomEvent; the continuity event does not
// depend on it.
void GameSession::UpgradeRoom(const std::string& id, engine::Ref<BaseUpgrader> upgrader, int level, int variantNumber,
                              bool sendEvent) {
    if (const auto& unlockApartment = SessionSeams::UnlockApartment()) unlockApartment(id);
    GameData& data = Data();
    data.UnlockItem(id);
    data.UpgradeRoom(id, level, variantNumber);
    data.Dirty();
    if (sendEvent) events.Emit(UnlockRoomEvent(id, upgrader));
    // A null upgrader counts as None, for which ContinuityText has no text.
    const UpgradeEventType type = upgrader ? upgrader->UpgradeEventType() : UpgradeEventType::None;
    const std::string text = ContinuityText(type, level, HotelIdEventSign(), id);
    if (!text.empty())
        QV::SDKManager::CustomEvents(std::string(kContinuityEvent), {{std::string(kContinuityKey), text}});
}

void GameSession::UnlockStend(const std::string& id) {
    // Without a hotel in the scene the stand is still unlocked in the record.
    if (::Hotel* hotelRoot = HotelOf(*this)) hotelRoot->UnlockStend(id);
    GameData& data = Data();
    data.UnlockItem(id);
    data.Dirty();
    events.Emit(UnlockStendEvent(id));
}

void GameSession::BuyConcierge(ConciergeId id) {
    GameData& data = Data();
    data.UnlockConcierge(id);
    // The reception may be missing; the purchase then lives in the record alone.
    if (::Hotel* hotelRoot = HotelOf(*this); hotelRoot && hotelRoot->GetReception())
        hotelRoot->GetReception()->AddConcierge(id);
    data.Dirty();
}

void GameSession::UpConciergeLevel() {
    GameData& data = Data();
    if (!data.currentHotel || !data.wallet) {
        Debug::LogError("UpConciergeLevel before the hotel's data is loaded", this);
        return;
    }
    // Past the last row the row's price would buy nothing.
    const RemoteData* balance = data.currentRemoteData;
    // With 3 rows, levels 0 to 2 can still be raised and level 3 returns here, before any money is
    // taken.
    if (!balance || data.currentHotel->conciergeLevel >= std::ssize(balance->conciergeUpgradeSpeedData)) return;
    // The withdrawal is the last step that can refuse: once it succeeds, the level goes up without
    // a further check. The price is read before the level changes.
    if (!data.wallet->TryWithdraw(data.GetConciergeData().cost)) return;
    ++data.currentHotel->conciergeLevel;
    data.Dirty();
}

void GameSession::CanCollectMoneyConcierge() {
    GameData& data = Data();
    if (!data.currentHotel) return Debug::LogError("CanCollectMoneyConcierge before the hotel's data is loaded", this);
    data.currentHotel->conciergeCanCollectMoney = true;
    data.Dirty();
    // The event carries no arguments, so a listener has to read the record to learn which flag was
    // set.
    events.Emit(StaffEvent());
}

// Works on the cleaner's own flag and leaves the concierge's alone; a repeated call marks the data
// dirty and emits again.
void GameSession::CanCollectMoneyCleaner() {
    GameData& data = Data();
    if (!data.currentHotel) return Debug::LogError("CanCollectMoneyCleaner before the hotel's data is loaded", this);
    data.currentHotel->cleanerCanCollectMoney = true;
    data.Dirty();
    events.Emit(StaffEvent());
}
