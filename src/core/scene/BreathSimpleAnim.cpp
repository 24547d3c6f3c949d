/*
 * Keeps one endless punch-scale tween, killing the old one before each new start so that two never
 * scale the object together.
 */
#include "core/scene/BreathSimpleAnim.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

void BreathSimpleAnim::OnFrame() {
    if (engine::Input::KeyPressed(engine::Key::A)) Begin();
}

void BreathSimpleAnim::Begin() {
    tween.Kill();
    tween = engine::Tweens::PunchScale(GetObject(), target, duration, vibrato, 1).SetLoops(-1);
}
