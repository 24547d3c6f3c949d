#pragma once

#include "engine/base/Enum.h"

namespace QV {

/// How the build is packaged: `common` and `sucai` simulate ads, `cheat` opens the test panel.
NAMED_ENUM(PackageMode, general = 0, common = 1, sucai = 2, cheat = 3);

}  // namespace QV
