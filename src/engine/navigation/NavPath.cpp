/*
 * Sums the straight legs between successive corners; no corner or a single one gives 0.
 */
#include "engine/navigation/NavPath.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace engine
