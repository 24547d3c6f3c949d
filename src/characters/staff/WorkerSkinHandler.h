#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

class BaseMovementAnimator;

/// Shows a walking worker's look for its level, one model a level, and puts the worker on roller skates while the
/// workers boost runs: the model's "Roller" parts show, the model is lifted a little and a glow follows the worker.
/// The movement animator is handed each new model's animator, so its flags survive the switch.
class WorkerSkinHandler : public engine::Behaviour {
public:
    /// How far roller skates lift the model.
    static constexpr float kRollerLift = 0.15f;
    /// The upgrade effect plays this long before the new look shows.
    static constexpr float kUpgradeDelay = 0.3f;

    /// Levels count from 1; a level beyond the list keeps the last model. The model shows on a later tween pass.
    void UpdateLevel(int currentLevel, bool useVfx);
    /// Before the first model shows, only the wish is kept.
    void SetWearingRollers(bool value);

    engine::Ref<engine::Animator> CurrentSkin() const { return currentSkin; }
    bool IsWearingRollers() const { return isWearingRollers; }
    /// The roller glow, once it has loaded.
    engine::Ref<engine::Object> Vfx() const { return vfx; }

private:
    void ShowSkin(int currentLevel);
    void ShowRollerVfx(bool isShown);

    std::vector<engine::Ref<engine::Animator>> skins;
    engine::Ref<BaseMovementAnimator> animator;
    engine::Ref<engine::Object> rollersVfxRoot;

    engine::Ref<engine::Object> vfx;
    /// The glow is on its way; a second wish for it waits for the first.
    bool isVfxLoading = false;
    bool isWearingRollers = false;
    engine::Ref<engine::Animator> currentSkin;
    /// The shown model's height without the lift.
    float animatorPositionY = 0;

    DESIGNER_FIELDS(skins, animator, rollersVfxRoot)
};
