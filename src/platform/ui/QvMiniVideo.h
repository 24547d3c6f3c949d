#pragma once

#include "engine/ui/UiRect.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// The frame in which the platform draws its mini video; the platform facade opens and closes it itself.
class QvMiniVideo : public QvItems {
public:
    engine::UiRect* Target() const { return target.Get(); }

private:
    engine::Ref<engine::UiRect> target;

    DESIGNER_FIELDS_WITH(QvItems, target)
};

}  // namespace QV::UI
