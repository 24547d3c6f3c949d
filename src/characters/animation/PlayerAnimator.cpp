/*
 * Registers the HasBoxes flag with the base, which rewrites it whenever the animator returns.
 */
#include "characters/animation/PlayerAnimator.h"

void PlayerAnimator::OnCreate() {
    BaseMovementAnimator::OnCreate();
    hasBoxes = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), "HasBoxes"));
}
