#pragma once

#include <vector>

#include "engine/Engine.h"

/// A prop that looks grander as the hotel grows: its model is the one listed for the hotel level.
class PropsSkinSwitcher : public engine::Behaviour {
public:
    struct ItemByLevel {
        /// Hotel levels counted from 1.
        int level = 0;
        engine::Template item;

        DESIGNER_FIELDS(level, item)
    };

    /// `level` counts from 0; a level without an entry keeps the model there is.
    void SetLevel(int level);

private:
    std::vector<ItemByLevel> items;

    DESIGNER_FIELDS(items)
};
