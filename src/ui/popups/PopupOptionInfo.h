#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/ui/Sprite.h"

/// One design a room's next level offers in the options popup: its picture, the colour of its selection frame and
/// whether a rewarded video pays for it.
struct PopupOptionInfo {
    engine::SpriteAsset sprite;
    engine::Color selectionColor;
    bool isRw = false;

    DESIGNER_FIELDS(sprite, selectionColor, isRw)
};
