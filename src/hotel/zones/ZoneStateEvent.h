#pragma once

#include "core/events/IEvent.h"
#include "progression/UpgradeEventType.h"

/// A venue's zone began to need attention, or was served.
struct ZoneStateEvent : IEvent {
    ZoneStateEvent(bool isSpecial, bool isAlertActive, bool player, UpgradeEventType type)
        : type(type), isSpecial(isSpecial), isAlertActive(isAlertActive), player(player) {}

    UpgradeEventType type;
    /// A supply point (cabin, towel or log shelf) rather than a general zone.
    bool isSpecial;
    /// True: it needs attention now; false: it was just served.
    bool isAlertActive;
    /// The player, not staff, served it.
    bool player;
};
