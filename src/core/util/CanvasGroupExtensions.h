#pragma once

namespace CanvasGroupExtensions {

/// Shows a group and lets it take the pointer, or hides it and lets the pointer pass through it.
template <class Group>
void SetActive(Group& group, bool active) {
    group.SetAlpha(active ? 1.0f : 0.0f);
    group.SetInteractable(active);
    group.SetBlocksRaycasts(active);
}

}  // namespace CanvasGroupExtensions
