/*
 * Starts one endless scale shake from the designer's values.
 */
#include "core/scene/ShakeSimpleAnim.h"

#include "engine/tween/Tweens.h"

void ShakeSimpleAnim::OnStart() {
    engine::Tweens::ShakeScale(GetObject(), duration, engine::Vec3{strength}, vibrato, randomness, true).SetLoops(-1);
}
