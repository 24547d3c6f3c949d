/*
 * Works out how long a layer and a whole recipe last, and checks a recipe's values against the
 * data node it was read from. An explicit length wins, then a looping score; otherwise the latest
 * end among layers and music counts. Validate reports a problem on the entry at fault if the data
 * has it, else on the node around it, and measures the total last.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kHighestPitch = 20000;
/// Beyond this a typo in a repeat count would render minutes of sound.
constexpr float kLongestClip = 120;
constexpr int kMostRepeats = 1000;

}  // namespace

// Three notes of 0.1 s, back to back and played twice, give a pass step of 0.3 s: the last note
// starts at 0.3 + 0.2 = 0.5 s and, with a 0.05 s release, ends at 0.65 s.
float SoundLayer::End() const {
    const float lastNote =
        start + PassStep() * static_cast<float>(repeat - 1) + NoteStep() * static_cast<float>(NoteCount() - 1);
    return lastNote + length + envelope.release;
}

float SoundRecipe::Duration() const {
    if (length) return *length;
    float end = 0;
    for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
    // A looping score sets the length even when layers ring on longer, because Loops() then folds
    // their tail onto the start.
    if (music) end = music->loop ? music->Duration() : std::max(end, music->Duration());
    return end;
}

void SoundRecipe::Validate(const Node& source) const {
    const auto where = [&](std::string_view key) -> const Node& {
        const Node* found = source.Find(key);
        return found ? *found : source;
    };
    if (layers.empty() && !music) where("layers").Fail("a sound needs at least one layer, or music");
    if (length && music && music->loop) where("length").Fail("a looping score sets the length itself");
    // The negated comparisons here and below also reject not-a-number, which fails every ordered
    // comparison.
    if (length && !(*length > 0 && *length <= kLongestClip)) where("length").Fail("must lie between 0 and 120 seconds");
    if (!(volume >= 0)) where("volume").Fail("must not be negative");
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const SoundLayer& layer = layers[index];
        const Node& node = source["layers"].Items()[index];
        const auto fail = [&](std::string_view key, std::string_view problem) {
            const Node* found = node.Find(key);
            (found ? *found : node).Fail(problem);
        };
        if (!(layer.length > 0)) fail("length", "must be more than 0");
        if (!(layer.start >= 0)) fail("start", "must not be negative");
        if (!(layer.volume >= 0)) fail("volume", "must not be negative");
        if (layer.wave != Wave::Noise && !(layer.pitch.from > 0 && layer.pitch.to > 0 &&
                                           layer.pitch.from <= kHighestPitch && layer.pitch.to <= kHighestPitch)) {
            fail("pitch", "must lie between 0 and 20000 Hz");
        }
        if (layer.repeat < 1 || layer.repeat > kMostRepeats) fail("repeat", "must lie between 1 and 1000");
        if (!(layer.step >= 0)) fail("step", "must not be negative");
        if (!(layer.every >= 0)) fail("every", "must not be negative");
    }
    // Limits on single values do not bound the total: 1000 passes of one second each get this far,
    // yet last 1000 seconds.
    if (!(Duration() <= kLongestClip)) source.Fail("the sound would last longer than 120 seconds");
}

}  // namespace engine
