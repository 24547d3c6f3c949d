#pragma once

#include "engine/Engine.h"
#include "hotel/zones/ZonePlayer.h"

/// Marks a character that zones count: the player, staff and guests.
class InteractionWithZone : public engine::Behaviour {
public:
    void OnCreate() override { player = Get<ZonePlayer>(); }

    bool IsPlayer() const { return static_cast<bool>(player); }
    /// Empty for staff and guests.
    engine::Ref<ZonePlayer> Player() const { return player; }

private:
    engine::Ref<ZonePlayer> player;
};
