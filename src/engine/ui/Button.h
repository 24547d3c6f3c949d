#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image;

/// A pressable picture: it shows its pressed and disabled looks on `image`, by a sprite shown in place of the image's
/// own where one is set, and by a tint over the image's colour, and raises OnClick for a press and release over it
/// while it is interactable, also through its groups.
class Button : public Behaviour, public PointerHandler {
public:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    /// Groups above may change at any time; the look follows them.
    void OnLateFrame() override { Refresh(); }
    void OnDisable() override;

    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }
    /// Raises OnClick as a click would, when interactable; for buttons that count taps before they click.
    void Press();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;

private:
    void Refresh();

    Ref<Image> image;
    bool interactable = true;
    SpriteAsset pressedSprite;
    SpriteAsset disabledSprite;
    Color normalColor;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};

    bool pressed = false;

    DESIGNER_FIELDS(image, interactable, pressedSprite, disabledSprite, normalColor, pressedColor, disabledColor)
};

}  // namespace engine
