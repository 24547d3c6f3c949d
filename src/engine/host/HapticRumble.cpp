/*
 * Plays haptic events as rumble on the first SDL haptic device that supports it. The constructor
 * subscribes to the Haptics service and looks for a device; each event is then turned into a
 * strength and a duration. Without a device, events are dropped.
 */
#include "engine/host/HapticRumble.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Static.h"

namespace engine {

namespace {

/// A phone's taps are short and light; a rumble motor is neither, so every kind stays well under full strength.
struct Rumble {
    // From 0 to 1, as SDL takes it.
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0.2f, 15};
        case HapticKind::Success:
            return {0.4f, 40};
        case HapticKind::Warning:
            return {0.5f, 60};
        case HapticKind::Failure:
            return {0.6f, 80};
        case HapticKind::LightImpact:
            return {0.25f, 20};
        case HapticKind::MediumImpact:
            return {0.4f, 30};
        case HapticKind::HeavyImpact:
            return {0.6f, 40};
        case HapticKind::RigidImpact:
            return {0.5f, 15};
        case HapticKind::SoftImpact:
            return {0.3f, 40};
    }
    // Reached only by a value outside the listed kinds; the zero duration makes the handler skip
    // it.
    return {0, 0};
}

SDL_Haptic* Device(void* device) { return static_cast<SDL_Haptic*>(device); }

}  // namespace

HapticRumble::HapticRumble() {
    Service<Haptics>().OnPlay.Add(this, &HapticRumble::Haptics_OnPlay);
    // Remembered so that the destructor quits the subsystem only if it was started here.
    subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem) return;
    // Goes on past devices that fail to open or cannot rumble; the latter are closed first, or
    // their handles would leak.
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
        SDL_Haptic* opened = SDL_HapticOpen(index);
        if (opened && SDL_HapticRumbleInit(opened) != 0) {
            SDL_HapticClose(opened);
            opened = nullptr;
        }
        device = opened;
    }
    if (device) Log::Info(fmt::format("Haptics play on {}", SDL_HapticName(SDL_HapticIndex(Device(device)))));
}

HapticRumble::~HapticRumble() {
    // The device must be closed before its subsystem shuts down.
    if (device) SDL_HapticClose(Device(device));
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticRumble::Haptics_OnPlay(HapticKind kind) {
    if (!device) return;
    const Rumble rumble = RumbleOf(kind);
    if (rumble.milliseconds > 0) SDL_HapticRumblePlay(Device(device), rumble.strength, rumble.milliseconds);
}

}  // namespace engine
