#pragma once

#include <string>

#include "engine/assets/Fields.h"

/// The stars that something needs before it opens, by its id. Designer data that no level-up reads yet.
struct StarsToUnlockInfo {
    std::string id;
    int starsCount = 0;

    DESIGNER_FIELDS(id, starsCount)
};
