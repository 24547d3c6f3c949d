#pragma once

#include <vector>

namespace playtest {

/// How long frames took since the figures were last taken, in milliseconds of real time.
class FrameStats {
public:
    struct Figures {
        int frames = 0;
        double mean = 0;
        double p99 = 0;
        double max = 0;
    };

    void Add(double milliseconds) { times.push_back(milliseconds); }
    /// The figures so far; the next ones begin afresh.
    Figures Take();

private:
    std::vector<double> times;
};

}  // namespace playtest
