#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

/// Counts game seconds without a finger on the screen; once they reach the limit it calls its action on every
/// frame, until the next touch starts the count again.
class InactivityTracker : public engine::Behaviour {
public:
    static constexpr int kDefaultSeconds = 30;

    void OnFrame() override;

    void Initialize(std::function<void()> onElapsed, int inactivitySeconds);
    void Reset() { currentTime = 0; }

    float CurrentTime() const { return currentTime; }

private:
    int inactivityTime = kDefaultSeconds;
    float currentTime = 0;
    std::function<void()> onTimeElapsed;

    DESIGNER_FIELDS(inactivityTime)
};
