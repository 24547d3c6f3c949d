#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

namespace engine {

NAMED_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact);

/// Reached as Service<Haptics>(). The host listens, and shakes the device if it can.
struct Haptics {
    void Play(HapticKind kind) const { OnPlay(kind); }

    Event<HapticKind> OnPlay;
};

}  // namespace engine
