#pragma once

#include "engine/Engine.h"
#include "engine/tween/Fadable.h"

namespace engine {

/// Fades, disables or makes transparent to the pointer everything below its object at once. Groups nest: alphas
/// multiply, and any group that is not interactable or does not block makes the whole subtree so.
class CanvasGroup : public Behaviour, public Fadable {
public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// What the groups on and above `object` allow, together.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Above(const Object& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    DESIGNER_FIELDS(alpha, interactable, blocksRaycasts)
};

}  // namespace engine
