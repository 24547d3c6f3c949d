#pragma once

#include "core/events/IEvent.h"
#include "core/save/SavedEnums.h"

/// The saved ride or skin changed; it carries both, as saved.
struct PlayerSettingsUpdatedEvent : IEvent {
    PlayerSettingsUpdatedEvent(TransportType type, PlayerSkinType playerSkin) : type(type), playerSkin(playerSkin) {}

    TransportType type;
    PlayerSkinType playerSkin;
};
