/*
 * Runs one rest place through its states. Busy starts a timer that OnFrame advances until the
 * place turns dirty; the place then listens to its cleaning zones and becomes free once none of
 * them is dirty. Each state change switches the configured objects and is then announced through
 * OnStateChanged. Only dirty or not dirty is stored, and the stored value is applied when the
 * hotel reports that it is initialized, so Initialize must come before that event.
 */
#include "hotel/resting/RestPlaceBase.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/events/GameEventSystem.h"
#include "core/storage/PreferenceStore.h"
#include "hotel/Hotel.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/RoomEvents.h"
#include "hotel/zones/ZoneStateEvent.h"
#include "progression/upgrades/BaseUpgrader.h"

void RestPlaceBase::Initialize(engine::Ref<IHotelSession> gameSession, engine::Ref<engine::Camera> gameCamera,
                               float duration) {
    session = gameSession;
    useDuration = duration;
    state = std::make_unique<State<ApartmentState>>();
    state->OnChangeState.Add(this, &RestPlaceBase::State_OnChangeState);
    GameData& data = session->Data();
    upgrader->Initialize(
        {.target = *this, .level = data.IsUnlockedItem(Id()) ? 1 : 0, .costs = &data.GetRoomUnlockData(Id()).costs});
    // Added after the upgrader's Initialize, so a level change raised during that call does not
    // count as an unlock.
    upgrader->OnItemLevelChanged.Add(this, &RestPlaceBase::Upgrader_OnItemLevelChanged);
    for (const auto& zone : cleaningZones) zone->Initialize(gameCamera);
    // This sets only the visible objects. The stored state follows in Hotel_OnInitialized.
    SwitchItems(ApartmentState::Free);
    if (const engine::Ref<Hotel> hotel = InParents<Hotel>()) {
        hotel->OnInitialized.Add(this, &RestPlaceBase::Hotel_OnInitialized);
        isListeningHotel = true;
    }
}

void RestPlaceBase::Deinitialize() {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    if (isListeningHotel && session && hotel) hotel->OnInitialized.Remove(this, &RestPlaceBase::Hotel_OnInitialized);
    isListeningHotel = false;
    if (upgrader) upgrader->OnItemLevelChanged.Remove(this, &RestPlaceBase::Upgrader_OnItemLevelChanged);
    for (const auto& zone : listenedZones) {
        if (zone) zone->OnStateChanged.Remove(this, &RestPlaceBase::Zone_OnStateChanged);
    }
    listenedZones.clear();
}

std::string RestPlaceBase::StateKey() const {
    const engine::Ref<Hotel> hotel = InParents<Hotel>();
    // The hotel's name is part of the key, so the same place id in two hotels keeps two separate
    // values.
    return "LastState_" + Id() + "_" + std::string(engine::EnumName(hotel ? hotel->Id() : HotelId::None));
}

int RestPlaceBase::LastState() const { return PreferenceStore::GetInt(StateKey(), 0); }

void RestPlaceBase::SetLastState(int value) const { PreferenceStore::SetInt(StateKey(), value); }

UpgradeEventType RestPlaceBase::EventType() const {
    return upgrader ? upgrader->UpgradeEventType() : UpgradeEventType::None;
}

void RestPlaceBase::SetState(ApartmentState newState) {
    if (state) state->SetState(newState);
}

void RestPlaceBase::OnFrame() {
    // A negative timer means no use is running. With a useDuration of 10, Busy starts it at 0, the
    // frame that reaches 10 makes the place dirty, and EnterDirty sets it back to -1 so that this
    // happens once per use.
    if (currentUseDuration < 0) return;
    currentUseDuration += engine::Time::Delta();
    if (currentUseDuration >= useDuration) SetState(ApartmentState::Dirty);
}

void RestPlaceBase::State_OnChangeState(ApartmentState /*previous*/, ApartmentState current) {
    switch (current) {
        case ApartmentState::Free:
            session->EventBus().Emit(ApartmentIsFree(nullptr, wasLastZoneCleanedByPlayer));
            // Cleared after the event has carried it, so that it describes one cleaning only.
            wasLastZoneCleanedByPlayer = false;
            SetLastState(0);
            break;
        case ApartmentState::Busy:
            // A place in use is stored as not dirty, so after a restart it comes back free.
            SetLastState(0);
            currentUseDuration = 0;
            break;
        case ApartmentState::Dirty:
            EnterDirty();
            break;
        default:
            break;
    }
    SwitchItems(current);
    // Raised last because a listener may set the state again from inside the event, as the room
    // does when it reserves a freed place for a queued guest. Work placed after this line could
    // then act on an outdated state.
    OnStateChanged(*this, current);
}

void RestPlaceBase::EnterDirty() {
    for (const auto& zone : cleaningZones) {
        session->EventBus().Emit(ZoneStateEvent(false, true, false, EventType()));
        zone->SetDirty();
        // listenedZones mirrors the subscriptions, so a zone still being listened to is not
        // subscribed twice.
        if (std::ranges::find(listenedZones, zone) == listenedZones.end()) {
            zone->OnStateChanged.Add(this, &RestPlaceBase::Zone_OnStateChanged);
            listenedZones.push_back(zone);
        }
    }
    SetLastState(1);
    currentUseDuration = -1;
}

void RestPlaceBase::SwitchItems(ApartmentState current) {
    for (const auto& info : itemsInfo) {
        if (info.state != current) continue;
        for (const auto& item : info.itemsStates) {
            if (item.obj) item.obj->SetActive(item.isEnabled);
        }
    }
}

void RestPlaceBase::Zone_OnStateChanged(CleaningZone& zone, FurnitureState zoneState) {
    if (zoneState != FurnitureState::Ready) return;
    session->EventBus().Emit(ZoneStateEvent(false, false, zone.HasPlayer(), EventType()));
    zone.OnStateChanged.Remove(this, &RestPlaceBase::Zone_OnStateChanged);
    std::erase_if(listenedZones, [&](const auto& listened) { return listened.Get() == &zone; });
    // Must be set before SetState below, because the Free case reads it for its event.
    wasLastZoneCleanedByPlayer = zone.HasPlayer();
    const bool anyDirty = std::ranges::any_of(
        cleaningZones, [](const auto& spot) { return spot->CurrentState() == FurnitureState::Dirty; });
    // With three dirty zones, the first two to become ready change nothing here; the third frees
    // the place.
    if (!anyDirty) SetState(ApartmentState::Free);
}

void RestPlaceBase::Upgrader_OnItemLevelChanged(int level, bool force) {
    // Forced changes and level 0 are not announced as unlocks.
    if (level > 0 && !force) OnUnlocked(*this);
}

// The hotel drops its handlers once it has raised the event.
void RestPlaceBase::Hotel_OnInitialized() {
    isListeningHotel = false;
    SetState(LastState() == 1 ? ApartmentState::Dirty : ApartmentState::Free);
}
