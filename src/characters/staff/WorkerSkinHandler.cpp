/*
 * Swaps a worker's model to match its level and keeps the roller-skate look in step with it. A
 * level change waits on a tween and then shows the model. SetWearingRollers is called from outside
 * and again by that swap, so a wish made earlier reaches the new model. Both paths share
 * currentSkin and the unlifted height in animatorPositionY, which must be set before the skates
 * are applied.
 */
#include "characters/staff/WorkerSkinHandler.h"

#include <algorithm>

#include "characters/animation/BaseMovementAnimator.h"
#include "core/effects/VfxService.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr std::string_view kRollerPart = "Roller";

/// Every "Roller" part below the model, switched off ones included.
void ShowRollers(engine::Object& root, bool isShown) {
    for (engine::Object* part : root.Children()) {
        // The name only has to contain the word, so "RollerLeft" matches while "roller" does not.
        if (part->Name().find(kRollerPart) != std::string::npos) part->SetActive(isShown);
        ShowRollers(*part, isShown);
    }
}

}  // namespace

void WorkerSkinHandler::UpdateLevel(int currentLevel, bool useVfx) {
    const engine::Ref<VfxService> effects = ServiceLocator<VfxService>::Get();
    if (useVfx && effects) effects->PlayLocalVfx(VfxType::WorkerUpgrade, GetObject(), engine::Vec3{0});
    const float delay = useVfx ? kUpgradeDelay : 0;
    engine::Tweens::After(*this, delay, [this, currentLevel] { ShowSkin(currentLevel); }).SetRealTime();
}

void WorkerSkinHandler::ShowSkin(int currentLevel) {
    if (skins.empty()) {
        engine::Log::Error("The worker " + Name() + " has no looks to show");
        return;
    }
    // Level 1 maps to index 0. With three models, level 5 gives 4 and is held at 2, and level 0 is
    // held at 0.
    const int index = std::clamp(currentLevel - 1, 0, static_cast<int>(skins.size()) - 1);
    const engine::Ref<engine::Animator> next = skins[index];
    engine::Object& model = next->GetObject();
    // Showing the worn model again finds it already lifted, so the lift is taken off first: a
    // model resting at 0 stands at 0.15, is read as 0 and ends at 0.15 again, not at 0.30.
    const bool isLifted = next == currentSkin && isWearingRollers;
    animatorPositionY = model.LocalPosition().y - (isLifted ? kRollerLift : 0.0f);
    currentSkin = next;
    model.SetActive(true);
    SetWearingRollers(isWearingRollers);
    if (animator) animator->UpdateAnimator(currentSkin);
    for (const engine::Ref<engine::Animator>& skin : skins) {
        if (skin && skin != currentSkin && skin->GetObject().IsActiveSelf()) skin->GetObject().SetActive(false);
    }
}

void WorkerSkinHandler::SetWearingRollers(bool value) {
    isWearingRollers = value;
    if (!currentSkin) return;
    engine::Object& model = currentSkin->GetObject();
    ShowRollers(model, value);
    engine::Vec3 position = model.LocalPosition();
    position.y = animatorPositionY + (value ? kRollerLift : 0.0f);
    model.SetLocalPosition(position);
    ShowRollerVfx(value);
}

void WorkerSkinHandler::ShowRollerVfx(bool isShown) {
    if (!isShown) {
        if (vfx) vfx->Destroy();
        vfx = {};
        // Clearing the flag is what tells a glow still loading to destroy itself on arrival.
        isVfxLoading = false;
        return;
    }
    if (vfx || isVfxLoading || !rollersVfxRoot) return;
    const engine::Ref<VfxService> effects = ServiceLocator<VfxService>::Get();
    if (!effects) return;
    isVfxLoading = true;
    effects->PlayLocalVfx(VfxType::VfxWorkerReactive, *rollersVfxRoot, engine::Vec3{0}, [this](engine::Object& made) {
        // Skates taken off while the glow was loading leave it unwanted.
        if (!isVfxLoading) {
            made.Destroy();
            return;
        }
        isVfxLoading = false;
        vfx = made;
    });
}
