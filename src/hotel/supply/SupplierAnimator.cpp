/*
 * Registers the two bool animator parameters that the carrying and rollers setters write, so those
 * setters depend on OnCreate having run.
 */
#include "hotel/supply/SupplierAnimator.h"

void SupplierAnimator::OnCreate() {
    BaseMovementAnimator::OnCreate();
    hasBoxes = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), "HasBoxes"));
    isOnRollers = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), "HasRollers"));
}
