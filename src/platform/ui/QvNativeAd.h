#pragma once

#include "engine/ui/UiRect.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// The frame in which the platform draws its native ad; the platform facade opens and closes the ad itself.
class QvNativeAd : public QvItems {
public:
    engine::UiRect* Target() const { return rect.Get(); }

private:
    engine::Ref<engine::UiRect> rect;

    DESIGNER_FIELDS_WITH(QvItems, rect)
};

}  // namespace QV::UI
