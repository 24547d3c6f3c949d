/*
 * Sorts the hallways out of the room list once, builds them, and gathers the unlocked guest rooms
 * of open hallways into the list that the searches for free and dirty rooms read. The first match
 * in that list wins. Later unlocks reach it by id, through a session-wide function that Initialize
 * installs.
 */
#include "hotel/rooms/Rooms.h"

#include <algorithm>

#include "core/session/SessionSeams.h"
#include "hotel/rooms/Apartment.h"
#include "hotel/rooms/Hallway.h"

Rooms::Rooms(std::vector<engine::Ref<Room>> rooms) : allRooms(std::move(rooms)) {
    for (const engine::Ref<Room>& room : allRooms) {
        if (engine::Ref<Hallway> hallway = room.As<Hallway>()) hallways.push_back(hallway);
    }
}

void Rooms::Initialize(engine::Ref<IHotelSession> session) {
    for (const engine::Ref<Hallway>& hallway : hallways) {
        hallway->Initialize(session);
        // A closed hallway is built too, but its guest rooms stay off the rentable list, even one
        // that is unlocked itself.
        if (!hallway->IsUnlocked()) continue;
        for (const engine::Ref<Apartment>& apartment : hallway->Appartments()) {
            if (apartment->IsUnlocked()) apartments.push_back(apartment);
        }
    }
    // Once this hotel is gone the seam does nothing, until the next hotel's rooms take it over.
    SessionSeams::UnlockApartment() = [this, alive = GetLifeline()](const std::string& id) {
        if (alive.IsAlive()) Unlock(id);
    };
}

void Rooms::Deinitialize() {
    for (const engine::Ref<Hallway>& hallway : hallways) {
        if (hallway) hallway->Deinitialize();
    }
}

engine::Ref<IApartment> Rooms::GetFreeApartment() const {
    for (const engine::Ref<Apartment>& apartment : apartments) {
        if (apartment && apartment->IsFree()) return apartment;
    }
    return {};
}

engine::Ref<Apartment> Rooms::GetDirtyApartment() const {
    for (const engine::Ref<Apartment>& apartment : apartments) {
        // A room under cleaning still counts, so it is found until it is neither dirty nor being
        // cleaned.
        if (apartment && (apartment->IsDirty() || apartment->IsCleaning())) return apartment;
    }
    return {};
}

engine::Ref<IApartment> Rooms::GetUncleanApartment() const { return GetDirtyApartment(); }

void Rooms::Unlock(const std::string& id) {
    const auto room = std::ranges::find_if(allRooms, [&](const engine::Ref<Room>& r) { return r && r->Id() == id; });
    if (room == allRooms.end()) return;
    const engine::Ref<Apartment> apartment = room->As<Apartment>();
    // A hallway's id gives an empty cast and is ignored. The search keeps a room from being listed
    // twice when its id comes again.
    if (apartment && std::ranges::find(apartments, apartment) == apartments.end()) apartments.push_back(apartment);
}

UpgradeShowHallways Rooms::ShowHallways() const {
    UpgradeShowHallways answers;
    answers.of = [](const BaseUpgrader& upgrader) -> engine::Object* {
        const engine::Ref<Hallway> hallway = upgrader.ApartmentZone();
        return hallway ? &hallway->GetObject() : nullptr;
    };
    answers.carriedBy = [](const engine::Object& object) -> engine::Object* {
        return object.Get<Hallway>() ? const_cast<engine::Object*>(&object) : nullptr;
    };
    const std::vector<engine::Ref<Hallway>> open = UnlockedHallway();
    // Last means last in scene order, not latest bought: with the first and third of three
    // hallways open, this is the third. The value is taken now and does not follow later unlocks.
    answers.lastUnlocked = open.empty() ? nullptr : &open.back()->GetObject();
    return answers;
}

std::vector<engine::Ref<Hallway>> Rooms::UnlockedHallway() const {
    std::vector<engine::Ref<Hallway>> open;
    for (const engine::Ref<Hallway>& hallway : hallways) {
        if (hallway && hallway->IsUnlocked()) open.push_back(hallway);
    }
    return open;
}
