/*
 * Starts an effect on the listed pieces when the spot turns dirty and destroys the effects when it
 * is ready; they stay on while a cleaner has the spot.
 */
#include "hotel/rooms/BathroomCleaningZone.h"

#include "core/effects/VfxService.h"
#include "core/services/ServiceLocator.h"

void BathroomCleaningZone::State_onChangeState(FurnitureState prevState, FurnitureState currentState) {
    if (currentState == FurnitureState::Dirty) {
        const engine::Ref<VfxService> vfx = ServiceLocator<VfxService>::Get();
        for (const DirtyItemVfxInfo& entry : additionalDirtyItems) {
            if (!vfx || !entry.item) continue;
            vfx->PlayLocalVfx(entry.vfxType, *entry.item, engine::Vec3{0},
                              [this](engine::Object& spawned) { dirtyVfx.emplace_back(spawned); });
        }
    } else if (currentState == FurnitureState::Ready) {
        for (const auto& effect : dirtyVfx) {
            if (effect) effect->Destroy();
        }
        dirtyVfx.clear();
    }
    // Runs last because it raises OnStateChanged, after the effects here have been handled.
    CleaningZone::State_onChangeState(prevState, currentState);
}
