#pragma once

#include <vector>

#include "engine/Engine.h"
#include "hotel/parts/ICleaningDispatcher.h"
#include "hotel/parts/IHotelPart.h"

class Apartment;
class Cleaner;
class CleaningZone;
class Hallway;
class IEvent;

/// Sends each hallway's hired cleaner through the dirt spots of the first dirty room of that hallway, spot after
/// spot, and back to its wait point. A hallway without a cleaner keeps its dirty rooms for the player.
class CleaningManager : public engine::Behaviour, public IHotelPart, public ICleaningDispatcher {
public:
    /// A cleaner's goal is the mesh point this close to the spot's standing point.
    static constexpr float kSampleDistance = 0.2f;

    /// Starts the dispatch, whose first pass runs inside the call.
    void Initialize(engine::Ref<IHotelSession> session) override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetDirtyApartment(Apartment& room) override;
    /// At most one a hallway: a second replaces the first.
    void AddCleaner(engine::Ref<Hallway> hall, engine::Ref<Cleaner> cleaner);

    /// Null for a hallway without a cleaner.
    engine::Ref<Cleaner> CleanerOf(const Hallway& hall) const;
    /// The rooms filed as dirty under the hallway, in the order they were filed.
    std::vector<engine::Ref<Apartment>> DirtyRoomsOf(const Hallway& hall) const;

private:
    struct HallQueue {
        engine::Ref<Hallway> hall;
        std::vector<engine::Ref<Apartment>> rooms;
    };
    struct HallCleaner {
        engine::Ref<Hallway> hall;
        engine::Ref<Cleaner> cleaner;
    };

    engine::Task<> Dispatch();
    void DispatchOnce();
    /// In the hallway's own order of rooms, not the order they turned dirty.
    engine::Ref<Apartment> GetDirtyApartmentInHall(const Hallway& hall) const;
    void RemoveAllFreeRooms();
    engine::Task<> ServeRoom(engine::Ref<Cleaner> cleaner, engine::Ref<Apartment> room);
    engine::Task<> Serve(engine::Ref<Cleaner> cleaner, engine::Ref<CleaningZone> zone);
    HallQueue* QueueOf(const Hallway& hall);
    void Events_Listener(const IEvent& record);

    /// In the order the hallways first had a dirty room; an entry stays once made.
    std::vector<HallQueue> toCleanApartmentByHall;
    std::vector<HallCleaner> cleanerByZone;
    engine::Ref<IHotelSession> session;
    bool isWorking = true;
    bool isListening = false;
};
