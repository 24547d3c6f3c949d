/*
 * Starts a timer on enabling and kills it on disabling.
 */
#include "core/effects/AutoDisable.h"

#include "engine/tween/Tweens.h"

void AutoDisable::OnEnable() {
    if (time > 0) pending = engine::Tweens::After(*this, time, [this] { Disable(); });
}

void AutoDisable::OnDisable() { pending.Kill(); }
