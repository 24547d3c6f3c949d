/*
 * Parses note text into timed events and converts note names to key numbers and frequencies.
 * FromData walks the tokens once, counting steps, and derives each time from that count. With a
 * step of 0.5, "C4 - | . x" gives a note at beat 0 lasting 1 beat, a hit at beat 1.5, and two bars
 * of 1 beat each.
 */
#include "engine/audio/Pattern.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

constexpr int kSemitonesPerOctave = 12;
/// C0 is key 12, so that A4 is 69.
constexpr int kKeyOfOctaveZero = 12;
constexpr int kHighestOctave = 9;
/// Semitones above C of the letters A to G.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};

constexpr float kA4 = 440;

}  // namespace

// Twelve keys double the frequency: key 81 gives 880 Hz, and key 60 about 261.6.
float Pattern::Frequency(float key) { return kA4 * std::exp2((key - kKeyOfA4) / kSemitonesPerOctave); }

std::optional<float> Pattern::KeyOf(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    // C4 gives 12 + 48 + 0 = 60, and Bb2 gives 12 + 24 + 11 - 1 = 46.
    int key = kLetterSemitones[static_cast<std::size_t>(name.front() - 'A')];
    name.remove_prefix(1);
    if (name.front() == '#' || name.front() == 'b') {
        key += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    // Also refuses a name such as C#, which has nothing left after its accidental.
    if (name.size() != 1 || name.front() < '0' || name.front() > '0' + kHighestOctave) return std::nullopt;
    return static_cast<float>(kKeyOfOctaveZero + (name.front() - '0') * kSemitonesPerOctave + key);
}

Pattern Pattern::FromData(const Node& node) {
    if (!node.IsMap()) node.Fail("expected {step: beats, notes: \"C4 - E4 .\"}");
    node.AllowOnly({"step", "notes"});
    Pattern pattern;
    if (const Node* step = node.Find("step")) {
        pattern.step = step->Float();
        // Written as a negation so that NaN fails too.
        if (!(pattern.step > 0)) step->Fail("must be more than 0");
    }
    const Node& notes = node["notes"];
    std::istringstream text(notes.Text());
    // A hold lengthens the event before it only while nothing came between them.
    bool holding = false;
    float barStart = 0;
    int steps = 0;
    for (std::string token; text >> token;) {
        const float at = static_cast<float>(steps) * pattern.step;
        if (token == "|") {
            // A mark at the very start, or a second one in a row, closes no bar. Marks leave
            // holding alone, so a note can be held across them.
            if (at > barStart) pattern.bars.push_back(at - barStart);
            barStart = at;
            continue;
        }
        ++steps;
        if (token == ".") {
            holding = false;
        } else if (token == "-") {
            if (!holding) notes.Fail(fmt::format("step {}: '-' holds a note, but none sounds before it", steps));
            pattern.events.back().length += pattern.step;
        } else {
            Event& event = pattern.events.emplace_back(Event{at, pattern.step, {}});
            // The bound includes the token's size, so "C4+" yields an empty last name, which KeyOf
            // refuses, instead of passing as a single note.
            for (std::size_t from = 0; from <= token.size();) {
                const std::size_t plus = std::min(token.find('+', from), token.size());
                const std::string_view name = std::string_view(token).substr(from, plus - from);
                const std::optional<float> key = name == "x" ? kHitKey : KeyOf(name);
                if (!key) notes.Fail(fmt::format("step {}: '{}' is not a note such as C4, F#3 or Bb2", steps, name));
                event.keys.push_back(*key);
                from = plus + 1;
            }
            holding = true;
        }
    }
    pattern.beats = static_cast<float>(steps) * pattern.step;
    // The last bar needs no closing mark, but text that has closed no bar keeps the list empty.
    if (!pattern.bars.empty() && pattern.beats > barStart) pattern.bars.push_back(pattern.beats - barStart);
    if (steps == 0) notes.Fail("a pattern needs at least one step");
    return pattern;
}

}  // namespace engine
