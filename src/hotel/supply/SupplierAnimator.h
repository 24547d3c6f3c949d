#pragma once

#include "characters/animation/AnimatorParameters.h"
#include "characters/animation/BaseMovementAnimator.h"

/// The animator of a worker who carries goods: it carries boxes while it holds anything, and rolls on skates while
/// the workers are sped up.
class SupplierAnimator : public BaseMovementAnimator {
public:
    void OnCreate() override;

    void SetCarryingState(bool value) { hasBoxes->SetValue(value); }
    void SetRollersState(bool value) { isOnRollers->SetValue(value); }

private:
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> hasBoxes;
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> isOnRollers;
};
