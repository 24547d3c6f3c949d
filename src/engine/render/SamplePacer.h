#pragma once

namespace engine {

/// Chooses the multisampling of the next frame from the time the last ones took: it turns multisampling off while
/// frames run over the budget, and on again only once they have stayed well within it for a while, so that the
/// choice does not flicker. Meant for a software renderer, where multisampling is what costs most.
class SamplePacer {
public:
    struct Settings {
        /// Seconds a frame may take.
        float budget = 1.0f / 30;
        /// Back on only under this share of the budget, held for `settleFrames`: frames without multisampling must
        /// be much faster than the budget for the multisampled ones to fit in it.
        float resumeShare = 0.5f;
        int settleFrames = 300;
        /// Frames longer than this are stalls (a load, a pause) and say nothing about the drawing.
        float stall = 0.25f;
        /// The first frames load and bake, and say nothing about the drawing either.
        int warmUpFrames = 30;
        /// How much of each new frame the running average takes.
        float smoothing = 1.0f / 16;
    };

    explicit SamplePacer(int samples) : SamplePacer(samples, Settings{}) {}
    SamplePacer(int samples, const Settings& settings) : settings(settings), wanted(samples) {}

    /// Takes the seconds the last frame took; returns the samples to draw the next one with.
    int Next(float frameSeconds);
    int Samples() const { return reduced ? 0 : wanted; }
    /// The running average, in seconds.
    float AverageFrame() const { return average; }

private:
    Settings settings;
    int wanted;
    bool reduced = false;
    bool logged = false;
    float average = 0;
    int framesWithin = 0;
    int framesSeen = 0;
    /// Doubles each time multisampling has to go again, so that a machine near the budget does not keep switching.
    int settleFrames = 0;
};

}  // namespace engine
