#include "playtest/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace playtest {

namespace {

constexpr double kPercentile = 0.99;

}  // namespace

FrameStats::Figures FrameStats::Take() {
    Figures figures;
    figures.frames = static_cast<int>(times.size());
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        figures.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        // The nearest rank: with fewer than a hundred frames the 99th percentile is the slowest.
        const auto rank = static_cast<std::size_t>(std::ceil(kPercentile * static_cast<double>(times.size())));
        figures.p99 = times[std::max<std::size_t>(rank, 1) - 1];
        figures.max = times.back();
    }
    times.clear();
    return figures;
}

}  // namespace playtest
