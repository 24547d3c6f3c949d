/*
 * Reads, evaluates and checks the sweeps, envelopes and filters that notes are built from. The At
 * methods are pure functions of their arguments and fields, so a renderer can ask for any moment
 * in any order.
 */
#include "engine/audio/Tone.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kHighestPitch = 20000;

}  // namespace

Sweep Sweep::FromData(const Node& node) {
    if (node.IsScalar()) {
        const float value = node.Float();
        return {value, value};
    }
    if (!node.IsList() || node.Items().size() != 2) node.Fail("expected a number, or [from, to]");
    return {node.Items()[0].Float(), node.Items()[1].Float()};
}

float Sweep::At(float progress) const {
    // A ratio needs two positive ends, so other sweeps glide in a straight line. From 440 to 880,
    // halfway gives about 622 rather than 660.
    if (from <= 0 || to <= 0 || from == to) return from + (to - from) * progress;
    return from * std::pow(to / from, progress);
}

float Envelope::At(float time, float hold) const {
    // An attack or decay of 0 skips its branch, and with it the division by 0.
    const auto held = [&](float t) {
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < 0) return 0;
    if (time < hold) return held(time);
    if (time >= hold + release) return 0;
    // The release fades from the level reached at the end of the hold: with an attack of 0.1 s and
    // a hold of 0.05 s, it starts from 0.5.
    return held(hold) * (1 - (time - hold) / release);
}

void Envelope::Validate(const Node& source) const {
    if (!(attack >= 0 && decay >= 0 && release >= 0)) source.Fail("times must not be negative");
    if (!(sustain >= 0 && sustain <= 1)) source.Fail("sustain must lie between 0 and 1");
}

void SoundFilter::Validate(const Node& source) const {
    if (!(cutoff.from > 0 && cutoff.to > 0 && cutoff.from <= kHighestPitch && cutoff.to <= kHighestPitch)) {
        source.Fail("the cutoff must lie between 0 and 20000 Hz");
    }
    if (!(resonance > 0)) source.Fail("the resonance must be more than 0");
}

}  // namespace engine
