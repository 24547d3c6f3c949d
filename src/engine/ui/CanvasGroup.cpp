/*
 * Walks from an object up to the root and combines the enabled groups on the way, starting from an
 * effect that changes nothing. Two groups of alpha 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Above(const Object& object) {
    Effect effect;
    for (const Object* at = &object; at; at = at->Parent()) {
        for (const auto& behaviour : at->Behaviours()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(behaviour.get());
            // A disabled group has no say, though its fields keep their values.
            if (!group || !group->IsEnabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return effect;
}

}  // namespace engine
