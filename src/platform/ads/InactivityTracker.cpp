#include "platform/ads/InactivityTracker.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

void InactivityTracker::Initialize(std::function<void()> onElapsed, int inactivitySeconds) {
    onTimeElapsed = std::move(onElapsed);
    inactivityTime = inactivitySeconds;
}

void InactivityTracker::OnFrame() {
    // the mouse's button counts as a finger
    if (engine::Input::TouchCount() > 0) {
        currentTime = 0;
        return;
    }
    currentTime += engine::Time::Delta();
    // Not reset by firing: the action repeats on each idle frame, and its receiver decides what a repeat is worth.
    if (currentTime >= static_cast<float>(inactivityTime) && onTimeElapsed) onTimeElapsed();
}
