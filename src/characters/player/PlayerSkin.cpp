/*
 * Hands the skin's animator the session's hotel, which may be null.
 */
#include "characters/player/PlayerSkin.h"

#include "characters/animation/PlayerAnimator.h"
#include "characters/player/PlayerSeams.h"

void PlayerSkin::Initialize(IPlayerSession& session) {
    if (animator) animator->Initialize(session.Hotel());
}
