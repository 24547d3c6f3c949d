/*
 * Holds one shared handler, which callers set or run through the returned reference.
 */
#include "progression/upgrades/RoomDesignChoice.h"

#include "engine/base/Static.h"

std::function<void(RoomDesignRequest)>& RoomDesignChoice::Open() {
    static engine::Static<std::function<void(RoomDesignRequest)>> open;
    return *open;
}
