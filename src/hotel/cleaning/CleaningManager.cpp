/*
 * Makes one pass a frame over the hallways that have had a dirty room filed, giving each free
 * cleaner a dirty room of its own hallway. Rooms arrive through SetDirtyApartment and cleaners
 * through the purchase event, in either order. ServeRoom and Serve are coroutines that outlast the
 * pass that started them, and the cleaner's free flag keeps later passes from giving it a second
 * room meanwhile. Cleaner, room and zone may vanish during a wait, so their handles are tested
 * again afterwards.
 */
#include "hotel/cleaning/CleaningManager.h"

#include <algorithm>

#include "characters/staff/Cleaner.h"
#include "core/events/GameEventSystem.h"
#include "engine/navigation/Navigation.h"
#include "hotel/cleaning/BuyCleanerEvent.h"
#include "hotel/parts/IHotelSession.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/CleaningZone.h"
#include "hotel/rooms/Hallway.h"

namespace {

// Null when the room has no zone or its zone is not a hallway.
Hallway* HallOf(const Apartment& room) { return dynamic_cast<Hallway*>(room.ApartmentZone()); }

}  // namespace

void CleaningManager::Initialize(engine::Ref<IHotelSession> gameSession) {
    session = gameSession;
    if (!isListening) session->EventBus().Listener.Add(this, &CleaningManager::Events_Listener);
    isListening = true;
    Dispatch();
}

// Ends only the listening, so later hires go unnoticed; the dispatch loop depends on isWorking,
// which OnDestroy clears.
void CleaningManager::OnDisable() {
    if (isListening && session) session->EventBus().Listener.Remove(this, &CleaningManager::Events_Listener);
    isListening = false;
}

void CleaningManager::OnDestroy() { isWorking = false; }

void CleaningManager::Events_Listener(const IEvent& record) {
    if (const auto* bought = record.As<BuyCleanerEvent>()) AddCleaner(bought->parentSection, bought->cleaner);
}

void CleaningManager::AddCleaner(engine::Ref<Hallway> hall, engine::Ref<Cleaner> cleaner) {
    if (!hall) {
        engine::Log::Error("A cleaner was hired for no hallway; it stays at its wait point");
        return;
    }
    const auto known = std::ranges::find(cleanerByZone, hall, &HallCleaner::hall);
    if (known != cleanerByZone.end()) {
        known->cleaner = cleaner;
    } else {
        cleanerByZone.push_back({hall, cleaner});
    }
}

engine::Ref<Cleaner> CleaningManager::CleanerOf(const Hallway& hall) const {
    const auto known = std::ranges::find_if(cleanerByZone, [&](const HallCleaner& h) { return h.hall.Get() == &hall; });
    return known == cleanerByZone.end() ? engine::Ref<Cleaner>{} : known->cleaner;
}

// The pointer leads into the vector and may dangle once another hallway is added, so look it up
// afresh after a wait.
CleaningManager::HallQueue* CleaningManager::QueueOf(const Hallway& hall) {
    const auto found =
        std::ranges::find_if(toCleanApartmentByHall, [&](const HallQueue& q) { return q.hall.Get() == &hall; });
    return found == toCleanApartmentByHall.end() ? nullptr : &*found;
}

std::vector<engine::Ref<Apartment>> CleaningManager::DirtyRoomsOf(const Hallway& hall) const {
    const auto found =
        std::ranges::find_if(toCleanApartmentByHall, [&](const HallQueue& q) { return q.hall.Get() == &hall; });
    return found == toCleanApartmentByHall.end() ? std::vector<engine::Ref<Apartment>>{} : found->rooms;
}

void CleaningManager::SetDirtyApartment(Apartment& room) {
    Hallway* hall = HallOf(room);
    if (!hall) {
        engine::Log::Error("The guest room " + room.Id() + " belongs to no hallway; no cleaner comes for it");
        return;
    }
    HallQueue* queue = QueueOf(*hall);
    if (!queue) queue = &toCleanApartmentByHall.emplace_back(HallQueue{*hall, {}});
    // A room filed twice is listed twice; both removals below drop all its copies together.
    queue->rooms.emplace_back(room);
}

engine::Task<> CleaningManager::Dispatch() {
    while (isWorking) {
        DispatchOnce();
        co_await engine::EndOfFrame();
    }
}

void CleaningManager::DispatchOnce() {
    // A room taken here leaves the lists below, so a copy keeps the walk steady.
    const std::vector<HallQueue> halls = toCleanApartmentByHall;
    for (const HallQueue& queue : halls) {
        if (!queue.hall) continue;
        const engine::Ref<Cleaner> cleaner = CleanerOf(*queue.hall);
        if (!cleaner || !cleaner->IsFree()) continue;
        if (const engine::Ref<Apartment> room = GetDirtyApartmentInHall(*queue.hall)) ServeRoom(cleaner, room);
    }
    RemoveAllFreeRooms();
}

// With rooms 1, 2 and 3, if 3 turns dirty and then 2, room 2 is still served first. The filed list
// is not consulted here.
engine::Ref<Apartment> CleaningManager::GetDirtyApartmentInHall(const Hallway& hall) const {
    for (const engine::Ref<Apartment>& room : hall.Appartments()) {
        if (room && room->IsDirty()) return room;
    }
    return {};
}

void CleaningManager::RemoveAllFreeRooms() {
    for (HallQueue& queue : toCleanApartmentByHall) {
        std::erase_if(queue.rooms, [](const engine::Ref<Apartment>& room) { return !room || !room->IsDirty(); });
    }
}

engine::Task<> CleaningManager::ServeRoom(engine::Ref<Cleaner> cleaner, engine::Ref<Apartment> room) {
    // Done before the first wait, so that a cleaner who replaces this one meanwhile is not sent to
    // the same room.
    room->SetCleaning();
    for (const engine::Ref<CleaningZone>& zone : room->GetCleaningZones()) co_await Serve(cleaner, zone);
    if (!cleaner) co_return;
    if (Hallway* hall = room ? HallOf(*room) : nullptr) {
        if (HallQueue* queue = QueueOf(*hall)) std::erase(queue->rooms, room);
    }
    // Freed only after the last spot; the next pass may send it to another room before it reaches
    // its wait point.
    cleaner->SetFree(true);
    cleaner->GoToCollectionPoint();
}

engine::Task<> CleaningManager::Serve(engine::Ref<Cleaner> cleaner, engine::Ref<CleaningZone> zone) {
    // A spot already finished, perhaps by the player, is skipped without a walk.
    if (!zone || zone->IsReady() || !cleaner) co_return;
    const std::optional<engine::Vec3> point = engine::Navigation::NearestPoint(zone->TargetPoint(), kSampleDistance);
    if (!point) {
        const engine::Ref<BaseObject> linked = zone->linkedObject;
        engine::Log::Error("Path not found" + (linked ? linked->Id() : " to " + zone->GetObject().Path()));
        // Gives up this spot alone; ServeRoom goes on to the next.
        co_return;
    }
    // Must precede the first wait, or the next frame's pass would still find the cleaner free. It
    // stays taken between spots.
    cleaner->SetFree(false);
    zone->SetCleaning();
    const engine::Ref<AIMovement> movement = cleaner->Movement();
    if (movement) movement->SetDestination(*point);
    // The walk also ends early if the spot becomes ready or a handle empties. Without a movement
    // or agent there is nothing to wait for, and cleaning starts where the cleaner stands.
    co_await engine::While([&] {
        if (!cleaner || !zone || zone->IsReady() || !movement) return false;
        const engine::Ref<engine::NavAgent> agent = movement->Agent();
        return agent && !agent->HasArrived();
    });
    if (!cleaner) co_return;
    cleaner->SetCleaning(true);
    // Nothing is filled here: the wait watches the zone until it reports ready, whoever did the
    // work.
    co_await engine::Until([&] { return !cleaner || !zone || zone->IsReady(); });
    if (cleaner) cleaner->SetCleaning(false);
}
