/*
 * Each press of A kills the running rotation shake before it starts another, so shakes never pile
 * up.
 */
#include "core/scene/WagSimpleAnim.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

void WagSimpleAnim::OnFrame() {
    if (!engine::Input::KeyPressed(engine::Key::A)) return;
    tween.Kill();
    tween = engine::Tweens::ShakeRotation(GetObject(), duration, strength, vibrato, randomness, true).SetLoops(-1);
}
