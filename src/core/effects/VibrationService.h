#pragma once

#include <map>

#include "core/effects/HapticType.h"
#include "engine/base/Ref.h"

/// Plays haptic feedback by kind, behind the player's vibration switch and a rate limit on real time, so that a
/// paused game still spaces them out.
class VibrationService : public engine::Tracked {
public:
    /// The least real time between two haptics of any kind.
    static constexpr float DelayBetweenVibrations = 0.07f;
    static constexpr std::string_view kPreference = "IsVibrationEnabled";

    VibrationService();
    VibrationService(const VibrationService&) = delete;

    /// Whether it played. `useDelay` is the least time since the kind was first let through.
    bool PlayVibration(HapticType type, float useDelay = 0);
    /// The test of PlayVibration; it records a kind's first use.
    bool CanUseVibration(HapticType type, float useDelay);
    void UpdateVibrationState(bool isEnabled);

    static bool IsVibrationEnabled();

private:
    static float Now();

    std::map<HapticType, float> timeTapticsUsed;
    float lastVibrationTime = -1;
};
