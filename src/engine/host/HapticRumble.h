#pragma once

#include "engine/audio/Haptics.h"
#include "engine/base/Ref.h"

namespace engine {

/// Plays the game's haptics as rumbles on the first device that can rumble. With none it listens all the same, and
/// does nothing. Needs a running application, whose Haptics it listens to.
class HapticRumble : public Tracked {
public:
    HapticRumble();
    HapticRumble(const HapticRumble&) = delete;
    ~HapticRumble() override;

    bool HasDevice() const { return device != nullptr; }

private:
    void Haptics_OnPlay(HapticKind kind);

    /// An SDL_Haptic, which SDL names in a way that may not be declared outside it.
    void* device = nullptr;
    bool subsystem = false;
};

}  // namespace engine
