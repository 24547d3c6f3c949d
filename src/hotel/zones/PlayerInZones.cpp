#include "hotel/zones/PlayerInZones.h"

#include "characters/player/PlayerMovement.h"

bool PlayerInZones::IsActiveMoving() const {
    return player && player->Movement() && player->Movement()->IsActiveMoving();
}

float PlayerInZones::Speed() const { return player && player->Movement() ? player->Movement()->Speed() : 0.0f; }

void PlayerInZones::SetWidthdrawVfx(bool shown) {
    // The zones only ever stop the effect; a flow needs the pad as its target, which the zones do not start.
    if (player && !shown) player->SetWidthdrawVfx(false, {});
}
