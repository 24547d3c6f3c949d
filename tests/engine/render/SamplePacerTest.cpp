#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SamplePacer.h"

namespace {

using engine::SamplePacer;

constexpr int kSamples = 4;
constexpr float kFast = 0.010f;
constexpr float kSlow = 0.050f;
/// Within the budget, but not well enough within it to give multisampling back.
constexpr float kNearBudget = 0.030f;

/// Feeds the pacer `count` frames of `seconds` each and answers the samples of the last.
int Frames(SamplePacer& pacer, int count, float seconds) {
    int samples = pacer.Samples();
    for (int frame = 0; frame < count; ++frame) samples = pacer.Next(seconds);
    return samples;
}

/// The lines logged while it lives, passed on to whoever listened before.
class LogLines {
public:
    LogLines() {
        previous = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
            lines.emplace_back(text);
            if (previous) previous(level, text);
        });
    }
    ~LogLines() { engine::Log::SetSink(previous); }

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous;
};

TEST(SamplePacer, KeepsMultisamplingWhileFramesKeepToTheBudget) {
    SamplePacer pacer(kSamples);
    EXPECT_EQ(Frames(pacer, 600, kFast), kSamples);
    EXPECT_EQ(Frames(pacer, 600, kNearBudget), kSamples);
    // One slow frame among fast ones is not a slow machine.
    pacer.Next(kSlow);
    EXPECT_EQ(Frames(pacer, 10, kFast), kSamples);
}

TEST(SamplePacer, DropsMultisamplingOverTheBudgetAndTakesItBackOnlyWellWithinIt) {
    SamplePacer pacer(kSamples);
    EXPECT_EQ(Frames(pacer, 60, kSlow), 0);
    // Without multisampling the frames fit, but too narrowly for multisampling to come back.
    EXPECT_EQ(Frames(pacer, 2000, kNearBudget), 0);
    // Settling takes a while, and then it comes back.
    EXPECT_EQ(Frames(pacer, 100, kFast), 0);
    EXPECT_EQ(Frames(pacer, 300, kFast), kSamples);
}

TEST(SamplePacer, WaitsLongerEachTimeItHasToDropAgain) {
    SamplePacer pacer(kSamples);
    Frames(pacer, 60, kSlow);
    Frames(pacer, 400, kFast);
    ASSERT_EQ(pacer.Samples(), kSamples);
    EXPECT_EQ(Frames(pacer, 60, kSlow), 0);
    EXPECT_EQ(Frames(pacer, 400, kFast), 0);
    EXPECT_EQ(Frames(pacer, 400, kFast), kSamples);
}

TEST(SamplePacer, IgnoresTheFirstFramesStallsAndNonsenseTimes) {
    SamplePacer pacer(kSamples);
    // Loading and baking.
    EXPECT_EQ(Frames(pacer, SamplePacer::Settings{}.warmUpFrames, 0.2f), kSamples);
    Frames(pacer, 30, kFast);
    for (const float seconds :
         {2.0f, 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(pacer.Next(seconds), kSamples) << seconds;
    EXPECT_FLOAT_EQ(pacer.AverageFrame(), kFast);
}

TEST(SamplePacer, SaysOnceThatItDropsMultisampling) {
    LogLines log;
    SamplePacer pacer(kSamples);
    for (int round = 0; round < 3; ++round) {
        Frames(pacer, 60, kSlow);
        Frames(pacer, 10000, kFast);
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("without multisampling"), std::string::npos);
}

TEST(SamplePacer, LeavesAPictureWithoutMultisamplingAlone) {
    SamplePacer pacer(0);
    EXPECT_EQ(Frames(pacer, 60, kSlow), 0);
    EXPECT_EQ(Frames(pacer, 600, kFast), 0);
}

}  // namespace
