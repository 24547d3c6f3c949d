/*
 * Keeps a guest's pose flags as one array of bool parameters, registered with the base so that
 * they are written again when the animator returns, and reads them back by index. Two name tables,
 * one for the animator and one for the log, share the array's order, so a flag must stand at the
 * same index in both.
 */
#include "characters/guests/CustomerAnimator.h"

#include <fmt/format.h>

#include "core/debug/Debug.h"

namespace {

/// In the order of the field names below; the data's animator controllers use these names.
constexpr std::array<std::string_view, CustomerAnimator::kFlagCount> kParameterNames = {
    "IsSleeping",  "WantToilet", "SittingInToilet", "IsHappy",  "SittingAtTheTable",
    "TableEating", "IsBrowsing", "IsSunbedLaying",  "HasBoxes", "WalkingWithCan"};
constexpr std::array<std::string_view, CustomerAnimator::kFlagCount> kFieldNames = {
    "isSleeping",         "wantToilet", "isSittingInToilet", "isHappy",  "isSittingAtTheTable",
    "isEatingAtTheTable", "isBrowsing", "isSunbedLaying",    "hasBoxes", "isWalkingWithCan"};

}  // namespace

void CustomerAnimator::OnCreate() {
    BaseMovementAnimator::OnCreate();
    for (int i = 0; i < kFlagCount; ++i) {
        flags[i] = AddParameter(kd::Animation::AnimatorExtentions::CreateBool(Anim(), kParameterNames[i]));
    }
}

void CustomerAnimator::OnFixedStep() {
    if (!debug) return;
    // Cleared at once, so that setting it logs the flags a single time.
    debug = false;
    for (int i = 0; i < kFlagCount; ++i) {
        Debug::Log(fmt::format("{}:  {}", GetParamType(i), Flag(i) ? "True" : "False"));
    }
}

bool CustomerAnimator::IsIdle() const {
    const engine::Animator* animator = Anim().Get();
    return animator && animator->IsInState(kMovementState);
}

std::string_view CustomerAnimator::GetParamType(int index) {
    return index >= 0 && index < kFlagCount ? kFieldNames[index] : "none";
}

bool CustomerAnimator::Flag(int index) const {
    if (index < 0 || index >= kFlagCount) return false;
    // A slot not yet filled by OnCreate reads as false.
    return flags[index] && flags[index]->Value();
}
