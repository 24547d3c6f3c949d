/*
 * Places tweens and calls on a timeline and plays them from the sequence's own clock. The handle's
 * methods check a part through Take and pass it to the core, which records its start and takes
 * over driving it. As the sequence advances, Apply turns its progress into seconds and seeks each
 * part to its local time. Looping rewinds the parts, and ending drops those still unfinished.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace detail {

namespace {

/// An endless part counts as one loop.
float PartLength(const TweenCore& part) { return part.loops < 0 ? part.delay + part.duration : part.Length(); }

}  // namespace

// Setting the parent makes TweenRunner leave the part alone. The length only grows when the part
// reaches past the end: 3 seconds inserted at 1 into a length of 2 make it 4. The duration must
// follow it, since Apply multiplies by it.
void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> part) {
    part->parent = this;
    length = std::max(length, at + PartLength(*part));
    lastStart = at;
    duration = length;
    parts.push_back({at, std::move(part)});
}

void SequenceCore::AppendInterval(float seconds) {
    length += seconds;
    duration = length;
}

void SequenceCore::PrependInterval(float seconds) {
    for (Part& part : parts) part.start += seconds;
    // Shifted too, so that a later Join still starts beside the last part.
    lastStart += seconds;
    AppendInterval(seconds);
}

void SequenceCore::OnStart() {
    if (loopType == LoopType::Restart) return;
    Log::Error("A sequence loops only by restarting");
    loopType = LoopType::Restart;
}

void SequenceCore::Apply(float progress, int /*loop*/) {
    const float now = progress * duration;
    // Parts are played in the order of placing; a callback may end the sequence.
    for (std::size_t i = 0; i < parts.size() && !IsOver(); ++i) {
        TweenCore& part = *parts[i].tween;
        if (part.IsOver()) continue;
        // Seek counts from the end of the delay: at 2.5, a part placed at 1 with a delay of 0.5 is
        // at 1.
        const float local = now - parts[i].start - part.delay;
        // Seeking would start the part and read its start values too early, before the parts ahead
        // of it have played.
        if (local < 0 && part.state == State::Waiting) continue;
        part.Seek(std::max(local, 0.0f));
    }
}

// Called by Seek once the end of the old loop is applied. Without the rewind, Apply would pass
// over the completed parts in the new loop.
void SequenceCore::OnLoop() {
    // Latest first, so that parts which animate the same value end at the earliest one's start.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->tween->Rewind();
}

void SequenceCore::OnEnd() {
    for (const Part& part : parts) part.tween->Drop();
}

}  // namespace detail

std::shared_ptr<detail::TweenCore> Sequence::Take(const Tween& part) {
    std::shared_ptr<detail::TweenCore> taken = part.core;
    if (!taken) return nullptr;
    if (taken->parent || taken->state != detail::TweenCore::State::Waiting) {
        throw std::logic_error("A tween joins a sequence only once, and before it starts");
    }
    // Its duration still holds a speed, and the distance is known only once it starts.
    if (taken->speedBased) throw std::logic_error("A speed-based tween has no length to place in a sequence");
    return taken;
}

Sequence& Sequence::Append(const Tween& part) {
    // The part is checked even when this sequence is empty, but then it is not placed and keeps
    // running by itself.
    if (auto taken = Take(part); taken && core) Core()->Append(std::move(taken));
    return *this;
}

Sequence& Sequence::Join(const Tween& part) {
    if (auto taken = Take(part); taken && core) Core()->Join(std::move(taken));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& part) {
    if (auto taken = Take(part); taken && core) Core()->Insert(at, std::move(taken));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core) Core()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core) Core()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    return Append(Tween(detail::MakeCall(std::move(action))));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> action) {
    return Insert(at, Tween(detail::MakeCall(std::move(action))));
}

}  // namespace engine
