#pragma once

#include "engine/base/Enum.h"

namespace QV::UI {

/// What a platform canvas is, and what a platform interface item is; the numbers are stored in designer data.
NAMED_ENUM(QvCanvasType, general, miniVideo, nativeAd, feedbackBtn, feedbackWin, oppoCenter, tips, exit, loading);

}  // namespace QV::UI
