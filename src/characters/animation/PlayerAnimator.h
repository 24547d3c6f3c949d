#pragma once

#include "characters/animation/BaseMovementAnimator.h"

/// The player's animator, and a ride's: it walks, and carries with both arms while it holds anything.
class PlayerAnimator : public BaseMovementAnimator {
public:
    void OnCreate() override;

    void SetHasSmthInHands(bool hasSmth) { hasBoxes->SetValue(hasSmth); }
    engine::Ref<engine::Animator> Animator() const { return Anim(); }

private:
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> hasBoxes;
};
