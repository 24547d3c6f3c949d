#pragma once

#include "core/ui/ScreenType.h"
#include "core/ui/UiItemBase.h"

/// A full-screen layer: the resident Loader or the HUD.
class ScreenBase : public UiItemBase {
public:
    ScreenType GetScreenType() const { return screenType; }

protected:
    ScreenType screenType = ScreenType::None;

    DESIGNER_FIELDS_WITH(UiItemBase, screenType)
};
