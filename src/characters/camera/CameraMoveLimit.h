#pragma once

#include "engine/Engine.h"

/// The rectangle that the free camera pans inside: x bounds world x, y bounds world z.
struct CameraMoveLimit {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    DESIGNER_FIELDS(minX, maxX, minY, maxY)
};
