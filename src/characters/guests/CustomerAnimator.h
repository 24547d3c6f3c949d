#pragma once

#include <array>
#include <string_view>

#include "characters/animation/BaseMovementAnimator.h"

/// A guest's animator: walking comes from the base, and ten flags give the poses a guest takes in rooms and venues.
class CustomerAnimator : public BaseMovementAnimator {
public:
    static constexpr int kFlagCount = 10;
    /// The state the animator walks in; every pose returns to it when its flag clears.
    static constexpr std::string_view kMovementState = "Movement";

    void OnCreate() override;
    void OnFixedStep() override;

    // Setters in the order of the flags.
    void SetSleep(bool value) { flags[0]->SetValue(value); }
    void SetWantToilet(bool value) { flags[1]->SetValue(value); }
    void SetSettingOnToilet(bool value) { flags[2]->SetValue(value); }
    void SetIsHappy(bool value) { flags[3]->SetValue(value); }
    void SetTableSitting(bool value) { flags[4]->SetValue(value); }
    void SetEating(bool value) { flags[5]->SetValue(value); }
    void SetBrowsing(bool value) { flags[6]->SetValue(value); }
    void SetLayingOnSunbed(bool value) { flags[7]->SetValue(value); }
    void SetHasBoxes(bool value) { flags[8]->SetValue(value); }
    void SetWalkingWithCan(bool value) { flags[9]->SetValue(value); }

    /// The animator's first layer is in its walking state.
    bool IsIdle() const;
    /// The field name of the flag at that position, or "none".
    static std::string_view GetParamType(int index);
    /// The flag at that position, as the animator will be given it; false beyond the last.
    bool Flag(int index) const;

private:
    /// isSleeping, wantToilet, isSittingInToilet, isHappy, isSittingAtTheTable, isEatingAtTheTable, isBrowsing,
    /// isSunbedLaying, hasBoxes, isWalkingWithCan.
    std::array<std::shared_ptr<kd::Animation::AnimatorBoolParameter>, kFlagCount> flags;
    /// Writes the flags to the log once, on the next physics step.
    bool debug = false;

    DESIGNER_FIELDS_WITH(BaseMovementAnimator, debug)
};
