/*
 * Runs the base setup first, then registers the two switches that the setters write to.
 */
#include "characters/staff/CleanerAnimator.h"

void CleanerAnimator::OnCreate() {
    BaseMovementAnimator::OnCreate();
    isCleaning = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), "IsCleaning"));
    isOnRollers = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), "HasRollers"));
}
