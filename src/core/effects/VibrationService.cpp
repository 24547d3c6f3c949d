/*
 * Passes a haptic through three tests in turn: the player's stored switch, the spacing between any
 * two haptics, and the delay of its kind. PlayVibration then stamps the shared time against which
 * later calls are measured.
 */
#include "core/effects/VibrationService.h"

#include "core/storage/PreferenceStore.h"
#include "engine/audio/Haptics.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"

VibrationService::VibrationService() { engine::Service<engine::Haptics>(); }

bool VibrationService::CanUseVibration(HapticType type, float useDelay) {
    if (!IsVibrationEnabled()) return false;
    const float now = Now();
    // After a haptic at 10.00 s, one at 10.05 s is refused and one at 10.10 s goes on to the next
    // test.
    if (now - lastVibrationTime < DelayBetweenVibrations) return false;
    if (const auto used = timeTapticsUsed.find(type); used != timeTapticsUsed.end()) {
        return useDelay <= now - used->second;
    }
    // A kind not seen before passes whatever its useDelay.
    timeTapticsUsed[type] = now;
    return true;
}

bool VibrationService::PlayVibration(HapticType type, float useDelay) {
    // None has no feedback to give; letting it through would only block the next real one.
    if (type == HapticType::None || !CanUseVibration(type, useDelay)) return false;
    lastVibrationTime = Now();
    // The two enums are matched by member name; a type without a namesake plays nothing but still
    // counts as played.
    if (const auto kind = engine::ParseEnum<engine::HapticKind>(engine::EnumName(type))) {
        engine::Service<engine::Haptics>().Play(*kind);
    }
    return true;
}

void VibrationService::UpdateVibrationState(bool isEnabled) { PreferenceStore::SetInt(kPreference, isEnabled ? 1 : 0); }

// A preference that was not written yet reads as 1, so vibration starts switched on.
bool VibrationService::IsVibrationEnabled() { return PreferenceStore::GetInt(kPreference, 1) == 1; }

float VibrationService::Now() { return static_cast<float>(engine::Time::RealNow()); }
