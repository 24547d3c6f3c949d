#pragma once

#include "core/events/IEvent.h"
#include "engine/base/Ref.h"

class Cleaner;
class Hallway;

/// A hallway's cleaner was made: hired, or brought back when the hotel loads.
struct BuyCleanerEvent : IEvent {
    BuyCleanerEvent(engine::Ref<Cleaner> cleaner, engine::Ref<Hallway> parentSection)
        : cleaner(cleaner), parentSection(parentSection) {}
    engine::Ref<Cleaner> cleaner;
    engine::Ref<Hallway> parentSection;
};
