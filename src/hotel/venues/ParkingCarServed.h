#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
}

/// A car at the parking's barrier was served and drives off.
struct ParkingCarServed : IEvent {
    ParkingCarServed(engine::Ref<engine::Object> car, int carsLeft, bool servedByCharacter)
        : car(car), carsLeft(carsLeft), servedByCharacter(servedByCharacter) {}

    engine::Ref<engine::Object> car;
    /// Cars still queued after the served one left the queue.
    int carsLeft;
    /// The player stood in the serve zone.
    bool servedByCharacter;
};
