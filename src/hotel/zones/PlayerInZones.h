#pragma once

#include "characters/player/PlayerCharacter.h"
#include "hotel/zones/ZonePlayer.h"

/// Lets the zones see the player character on the same object: its joystick, its speed and its pay-out effect.
class PlayerInZones : public ZonePlayer {
public:
    void OnCreate() override { player = Get<PlayerCharacter>(); }

    bool IsActiveMoving() const override;
    float Speed() const override;
    void SetWidthdrawVfx(bool shown) override;

private:
    engine::Ref<PlayerCharacter> player;
};
