/*
 * Keeps the list of running animators and steps it once a frame, through a callback that the
 * constructor registers. An animator's runningSlot is its index in that list, or SIZE_MAX while it
 * is not in it. Remove only empties the slot, so that a walk in progress keeps its indices.
 */
#include "engine/animation/AnimatorSystem.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem() {
    Application::Current().AddSystem(Phase::Animators, [this] { Step(); });
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.runningSlot != SIZE_MAX) return;
    animator.runningSlot = running.size();
    running.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.runningSlot == SIZE_MAX) return;
    running[animator.runningSlot] = nullptr;
    animator.runningSlot = SIZE_MAX;
    holes = true;
}

void AnimatorSystem::Step() {
    const float seconds = Time::Delta();
    // Animators that start running during the step wait for the next frame.
    const std::size_t count = running.size();
    // Indexing survives a push_back that moves the list during the step; an iterator would not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = running[i];
        if (!animator) continue;
        try {
            animator->Step(seconds);
        } catch (...) {
            Log::Exception(fmt::format("{}: Animator", animator->GetObject().Path()));
        }
    }
    if (!holes) return;
    std::erase(running, nullptr);
    // Closing up moves later animators down: in [A, null, B], B goes from slot 2 to slot 1.
    for (std::size_t i = 0; i < running.size(); ++i) running[i]->runningSlot = i;
    holes = false;
}

}  // namespace engine
