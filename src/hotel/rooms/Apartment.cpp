/*
 * Drives a guest room through its states, with State_OnChangeState as the one place where a change
 * turns into lights, sign, events and the saved value. Turning dirty collects the visible dirt
 * spots, marks them and starts CleanWatch, which frees the room once all of them are ready. The
 * spots report back through Zone_OnStateChanged, which plays the sound and notes who finished
 * last. Initialize has to run first, since it sets the session and hooks up the state handler.
 */
#include "hotel/rooms/Apartment.h"

#include <algorithm>

#include "core/audio/SoundService.h"
#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/Hotel.h"
#include "hotel/parts/ICleaningDispatcher.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Furniture.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "progression/ProgressSession.h"
#include "progression/upgrades/RoomUpgrader.h"

void Apartment::OnEnable() {
    // Paired with OnDisable, so a disabled room does not hear of upgrades.
    if (roomUpgrader) roomUpgrader->OnItemLevelChanged.Add(this, &Apartment::Upgrader_OnItemLevelChanged);
}

void Apartment::OnDisable() {
    if (roomUpgrader) roomUpgrader->OnItemLevelChanged.Remove(this, &Apartment::Upgrader_OnItemLevelChanged);
}

void Apartment::OnDestroy() { state.OnChangeState.RemoveAll(this); }

void Apartment::Initialize(const RoomUnlockInfo* roomInfo, std::vector<Cost>& costs,
                           engine::Ref<engine::Camera> worldCamera) {
    // New records: the pad pays down these copies, never the saved prices.
    halvedCosts.clear();
    for (const Cost& cost : costs) {
        // This reference holds only until the next emplace_back, so it is used up within this
        // turn. A listed price of 100 becomes 50 here.
        Cost& half = halvedCosts.emplace_back();
        for (const Price& price : cost.Price) half.Price.push_back(price * kPriceRatio);
    }
    Room::Initialize(roomInfo, halvedCosts, worldCamera);
    session = ProgressSession::Current();
    // The room starts with the look of a free one; saved dirt comes back later, through
    // Hotel_OnInitialized.
    if (LightOff) LightOff->SetActive(false);
    if (cleaningSign) cleaningSign->SetActive(false);
    // Without this guard a repeated Initialize would add the handler again.
    if (!wasInitialized) state.OnChangeState.Add(this, &Apartment::State_OnChangeState);
    wasInitialized = true;
    if (const engine::Ref<Hotel> hotel = InParents<Hotel>()) {
        hotel->OnInitialized.Add(this, &Apartment::Hotel_OnInitialized);
    }
}

void Apartment::SetDitry() {
    // A request made while blocked is dropped, not remembered: unblocking does not bring the dirt
    // back.
    if (!isBlocked) state.SetState(ApartmentState::Dirty);
}

void Apartment::SetFree() {
    state.SetState(ApartmentState::Free);
    wasLastZoneCleanedByPlayer = true;
}

void Apartment::ForceSetClean() {
    if (!IsDirty() && !IsCleaning()) return;
    // The room's own state is not touched here. CleanWatch finds the spots ready and frees the
    // room, so dirtyZones must stay intact during this loop.
    for (const engine::Ref<CleaningZone>& zone : dirtyZones) {
        if (zone) zone->ForceSetClean();
    }
}

std::vector<engine::Ref<CleaningZone>> Apartment::GetCleaningZones() const {
    std::vector<engine::Ref<CleaningZone>> zones;
    for (const engine::Ref<Furniture>& item : furnitureItems) {
        // A piece is interactive only if its Initialize found a spot, so BecomeDirty can use each
        // entry without a check. Hidden pieces are left out, as nobody could clean them and the
        // room would wait on them.
        if (item && item->GetObject().IsActive() && item->IsInteractive() && item->Zone())
            zones.push_back(item->Zone());
    }
    return zones;
}

void Apartment::SetBlocked(bool value) {
    if (value == isBlocked) return;
    isBlocked = value;
    // Goes over all furniture rather than dirtyZones, so that a piece which shows up later already
    // has the right flag.
    for (const engine::Ref<Furniture>& item : furnitureItems) {
        if (item && item->Zone()) item->Zone()->SetBlocked(value);
    }
}

engine::Vec3 Apartment::BedPosition() const { return bedEnterPosition ? bedEnterPosition->Position() : Position(); }

engine::Vec3 Apartment::BedEnterDirection() const {
    return bedEnterPosition ? bedEnterPosition->Forward() : GetObject().Forward();
}

std::string Apartment::LastStateKey() const {
    const GameData* data = session ? &session->Data() : nullptr;
    const HotelId hotel = data && data->currentHotel ? data->currentHotel->Id : HotelId::None;
    // Room "A1" without a session gives "LastState_A1_" plus the name of HotelId::None. The
    // session must therefore be set before the value is read or written, or another key is used.
    return std::string(kLastStateKey) + Id() + "_" + std::string(engine::EnumName(hotel));
}

int Apartment::LastState() const { return PreferenceStore::GetInt(LastStateKey(), 0); }

void Apartment::SetLastState(int value) { PreferenceStore::SetInt(LastStateKey(), value); }

void Apartment::Emit(const IEvent& record) {
    if (session) session->EventBus().Emit(record);
}

void Apartment::State_OnChangeState(ApartmentState previous, ApartmentState current) {
    switch (current) {
        case ApartmentState::Free: {
            if (LightOff) LightOff->SetActive(false);
            if (cleaningSign) cleaningSign->SetActive(false);
            // Copied and cleared before the event goes out, so that a listener that changes the
            // room again does not meet a stale flag.
            const bool byPlayer = wasLastZoneCleanedByPlayer;
            wasLastZoneCleanedByPlayer = false;
            Emit(ApartmentIsFree(this, byPlayer));
            // A hired cleaner's finish (from Cleaning) shows no effect.
            if (previous == ApartmentState::Dirty && fxClean) {
                // Off and on again, so that an effect still active from the last cleaning starts
                // anew.
                fxClean->SetActive(false);
                fxClean->SetActive(true);
            }
            SetLastState(0);
            break;
        }
        case ApartmentState::Busy:
            if (LightOff) LightOff->SetActive(true);
            // A room left with its guest asleep comes back free after a restart, not dirty.
            SetLastState(0);
            break;
        case ApartmentState::Dirty:
            BecomeDirty();
            break;
        // The saved value is left alone: a room closed in the middle of cleaning still has its 1
        // and comes back dirty.
        case ApartmentState::Reserved:
        case ApartmentState::Cleaning:
            break;
    }
}

void Apartment::BecomeDirty() {
    if (LightOff) LightOff->SetActive(false);
    if (cleaningSign) cleaningSign->SetActive(true);
    dirtyZones = GetCleaningZones();
    for (const engine::Ref<CleaningZone>& zone : dirtyZones) {
        Emit(ZoneStateEvent(false, true, false, UpgradeEventType::Room));
        zone->SetDirty();
        zone->OnStateChanged.Add(this, &Apartment::Zone_OnStateChanged);
    }
    // Must follow the loop: before it the spots still read ready, and the watch would free the
    // room at once.
    CleanWatch(dirtyZones, ++watchCount);
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    const engine::Ref<IHotelPart> manager = hotel ? hotel->CleaningManager() : engine::Ref<IHotelPart>{};
    // Without a dispatcher the room still gets dirty, and the player can clean it.
    if (const engine::Ref<ICleaningDispatcher> dispatcher = manager.As<ICleaningDispatcher>()) {
        dispatcher->SetDirtyApartment(*this);
    }
    SetLastState(1);
}

void Apartment::Zone_OnStateChanged(CleaningZone& zone, FurnitureState zoneState) {
    if (zoneState != FurnitureState::Ready) return;
    const bool byPlayer = zone.HasPlayer();
    Emit(ZoneStateEvent(false, false, byPlayer, UpgradeEventType::Room));
    // Dropped after one cleaning; the next dirty spell adds the handler again.
    zone.OnStateChanged.Remove(this, &Apartment::Zone_OnStateChanged);
    if (byPlayer) {
        // Spots that a cleaner has taken do not count as waiting for the player.
        const bool othersLeft = std::ranges::any_of(dirtyZones, [](const engine::Ref<CleaningZone>& other) {
            return other && other->CurrentState() == FurnitureState::Dirty;
        });
        if (const engine::Ref<SoundService> sounds = ServiceLocator<SoundService>::Get()) {
            sounds->Play(othersLeft ? SoundType::completion_cleaning_quiet : SoundType::completion_cleaning);
        }
    }
    // The last spot to finish decides: if the player cleans two and a cleaner the third, the room
    // counts as freed by the cleaner.
    wasLastZoneCleanedByPlayer = byPlayer;
}

engine::Task<> Apartment::CleanWatch(std::vector<engine::Ref<CleaningZone>> zones, int watch) {
    // all_of is true for an empty list, so without this a room with no spots would be freed as
    // soon as it got dirty.
    if (zones.empty()) co_return;
    co_await engine::Until([&zones] {
        // The list is the coroutine's own copy, so changes to dirtyZones do not disturb the wait.
        // A spot that is gone counts as clean, or the wait would never end.
        return std::ranges::all_of(zones,
                                   [](const engine::Ref<CleaningZone>& zone) { return !zone || zone->IsReady(); });
    });
    // If watch 1 wakes after a second spell has raised the count to 2, it stops here. The state
    // check leaves alone a room that was freed or reserved by other means.
    if (watch != watchCount || (!IsDirty() && !IsCleaning())) co_return;
    dirtyZones.clear();
    state.SetState(ApartmentState::Free);
}

void Apartment::Hotel_OnInitialized() {
    if (const engine::Ref<Hotel> hotel = InParents<Hotel>()) {
        hotel->OnInitialized.Remove(this, &Apartment::Hotel_OnInitialized);
    }
    // A room that the reception took meanwhile is left to it.
    if (LastState() == 1 && IsFree()) state.SetState(ApartmentState::Dirty);
}

// The level and the force flag make no difference; a room that is neither dirty nor being cleaned
// is left as it is.
void Apartment::Upgrader_OnItemLevelChanged(int /*level*/, bool /*force*/) { ForceSetClean(); }
