/*
 * Measures music and checks that it can be played. Cues are read from text, TrackBeats adds up
 * their patterns, and Beats and Duration build the clip's length on that timing. Validate reports
 * each problem at the node it came from, and its checks are ordered so that later ones can rely on
 * earlier ones.
 */
#include "engine/audio/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kHighestPitch = 20000;
/// Bars are summed from steps such as a third of a beat.
constexpr float kBeatTolerance = 1e-3f;

/// Beyond this a typo would render hours of music.
constexpr int kMostTimes = 1000;

float TrackBeats(const Score& score, const ScoreTrack& track) {
    float beats = 0;
    for (const Cue& cue : track.play) {
        // Unknown names count as nothing, because Validate calls Beats before it has checked the
        // names.
        if (const Pattern* pattern = score.patterns.Find(cue.pattern)) {
            beats += pattern->beats * static_cast<float>(cue.times);
        }
    }
    return beats;
}

}  // namespace

Cue Cue::FromData(const Node& node) {
    const std::string& text = node.Text();
    const std::size_t star = text.find('*');
    if (star == std::string::npos) return {text, 1};
    const std::string times = text.substr(star + 1);
    // at most four digits, so that the count cannot overflow before it is checked
    const bool digits =
        !times.empty() && times.size() <= 4 && times.find_first_not_of("0123456789") == std::string::npos;
    // "verse*4" gives verse and 4. A missing or malformed count becomes 0, which the range check
    // below refuses along with a plain 0.
    const Cue cue{text.substr(0, star), digits ? std::stoi(times) : 0};
    if (cue.times < 1 || cue.times > kMostTimes) {
        node.Fail("expected a pattern's name, or name*times with times from 1 to 1000");
    }
    return cue;
}

float Score::Beats() const {
    float beats = 0;
    for (const ScoreTrack& track : tracks) beats = std::max(beats, TrackBeats(*this, track));
    return beats;
}

float Score::Duration() const {
    // Release tails do not lengthen a loop. At a tempo of 120, 16 beats last exactly 8 seconds.
    if (loop) return Beats() * BeatSeconds();
    float end = 0;
    for (const ScoreTrack& track : tracks) {
        const std::vector<InstrumentVoice>* voices = instruments.Find(track.instrument);
        if (!voices) continue;
        float release = 0;
        // The voices sound together, so the longest release decides when a note has died away.
        for (const InstrumentVoice& voice : *voices) release = std::max(release, voice.envelope.release);
        float at = 0;
        for (const Cue& cue : track.play) {
            const Pattern* pattern = patterns.Find(cue.pattern);
            if (!pattern) continue;
            // Only the last repetition can end latest, so the earlier ones are skipped: with 4
            // beats played 3 times, the events are placed from beat 8 on, and the next cue starts
            // at beat 12.
            at += pattern->beats * static_cast<float>(cue.times - 1);
            for (const Pattern::Event& event : pattern->events) {
                // Each event is compared, not just the final one, since a long note may outlast
                // later ones. Closing rests add nothing. At a tempo of 120, a note that ends on
                // beat 8 with a release of 0.3 ends at 4.3 seconds.
                end = std::max(end, (at + event.start + event.length) * BeatSeconds() + release);
            }
            at += pattern->beats;
        }
    }
    return end;
}

void Score::Validate(const Node& source) const {
    // Tempo and bar length come first, because later steps divide by them.
    if (!(tempo > 0)) source["tempo"].Fail("must be more than 0");
    if (beatsPerBar < 1) source["beatsPerBar"].Fail("must be at least 1");
    if (tracks.empty()) source.Fail("music needs at least one track");
    if (loop && !(Beats() > 0)) source["loop"].Fail("a loop needs a track that plays a pattern");
    for (const auto& [name, voices] : instruments) {
        if (voices.empty()) source["instruments"][name].Fail("an instrument needs at least one voice");
    }
    const auto bar = static_cast<float>(beatsPerBar);
    for (const auto& [name, pattern] : patterns) {
        const Node& node = source["patterns"][name];
        for (std::size_t index = 0; index < pattern.bars.size(); ++index) {
            // Bars are numbered from 1 in the message, and the tolerance accepts three steps of
            // 0.333333 as one beat.
            if (std::abs(pattern.bars[index] - bar) > kBeatTolerance) {
                node.Fail(fmt::format("bar {} holds {} beats, not {}", index + 1, pattern.bars[index], beatsPerBar));
            }
        }
        // Catches patterns without marks, whose list of bars is empty: 6 beats in bars of 4 make
        // 1.5 and are refused.
        const float bars = pattern.beats / bar;
        if (std::abs(bars - std::round(bars)) > kBeatTolerance) {
            node.Fail(
                fmt::format("holds {} beats, which is not a whole number of bars of {}", pattern.beats, beatsPerBar));
        }
    }
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const ScoreTrack& track = tracks[index];
        const Node& node = source["tracks"].Items()[index];
        const std::vector<InstrumentVoice>* voices = instruments.Find(track.instrument);
        // The loops below dereference voices and pattern, so these checks rely on Fail not
        // returning.
        if (!voices) node["instrument"].Fail(fmt::format("no instrument is named '{}'", track.instrument));
        if (!(track.volume >= 0)) node["volume"].Fail("must not be negative");
        for (std::size_t item = 0; item < track.play.size(); ++item) {
            const std::string& name = track.play[item].pattern;
            const Pattern* pattern = patterns.Find(name);
            if (!pattern) {
                node["play"].Items()[item].Fail(fmt::format("no pattern is named '{}'", name));
            }
            for (const Pattern::Event& event : pattern->events) {
                for (float key : event.keys) {
                    for (const InstrumentVoice& voice : *voices) {
                        if (voice.wave == Wave::Noise) continue;
                        // Tests the higher end of the glide. G9 is key 127, about 12544 Hz, and a
                        // tune of [12, 0] starts it an octave up at about 25088 Hz, which is
                        // refused.
                        if (Pattern::Frequency(key + std::max(voice.tune.from, voice.tune.to)) > kHighestPitch) {
                            node["play"].Items()[item].Fail(
                                fmt::format("{} plays notes above 20000 Hz on '{}'", name, track.instrument));
                        }
                    }
                }
            }
        }
    }
}

}  // namespace engine
