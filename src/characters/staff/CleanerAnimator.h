#pragma once

#include "characters/animation/BaseMovementAnimator.h"

/// A cleaner's animator: walking comes from the base; "IsCleaning" plays the mop and "HasRollers" the skating walk.
class CleanerAnimator : public BaseMovementAnimator {
public:
    void OnCreate() override;

    void SetCleaningState(bool value) { isCleaning->SetValue(value); }
    void SetRollersState(bool value) { isOnRollers->SetValue(value); }
    bool IsCleaning() const { return isCleaning->Value(); }
    bool IsOnRollers() const { return isOnRollers->Value(); }

private:
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> isCleaning;
    std::shared_ptr<kd::Animation::AnimatorBoolParameter> isOnRollers;
};
