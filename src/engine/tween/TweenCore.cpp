#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

/// Endless loops are kept near the start, so that their clock keeps its precision; by an even number of loops, so
/// that a yoyo keeps its direction.
constexpr int kLoopsBeforeWrap = 2;
/// Frame times summed in floats fall a hair short of round numbers: thirty frames of 1/30 s may make 0.99999994 s.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

float TweenCore::Length() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

void TweenCore::Start() {
    state = State::Running;
    OnStart();
    if (speedBased) {
        const float speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
        speedBased = false;
    }
}

void TweenCore::Advance(float seconds) {
    if (IsOver()) return;
    if (state == State::Waiting) {
        waited += seconds;
        if (waited < delay - kTimeSlack) return;
        waited = std::max(waited, delay);
        seconds = waited - delay;
        Start();
        if (IsOver()) return;
    }
    Seek(elapsed + seconds);
}

void TweenCore::Seek(float position) {
    if (IsOver()) return;
    if (!HasLife()) return Drop();
    if (state == State::Waiting) Start();
    const bool endless = loops < 0;
    int loop = 0;
    float share = 1;
    if (duration > 0) {
        const float loopsDone = std::floor(position / duration);
        loop = loopsDone < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(loopsDone) : 0;
        if (!endless && loop >= loops) {
            loop = loops - 1;
        } else {
            share = position / duration - static_cast<float>(loop);
        }
    } else if (!endless) {
        loop = loops - 1;
    }
    if (loop > lastLoop) {
        // The end of the loop that was playing comes first, so that nothing placed at its end is skipped.
        ApplyAt(1, lastLoop);
        if (IsOver()) return;
        OnLoop();
        if (IsOver()) return;
    }
    if (endless && loopType != LoopType::Incremental && loop >= kLoopsBeforeWrap) {
        const int wrapped = loop - loop % kLoopsBeforeWrap;
        position -= static_cast<float>(wrapped) * duration;
        loop -= wrapped;
    }
    lastLoop = loop;
    elapsed = position;
    ApplyAt(share, loop);
    if (!IsOver() && !endless && position >= duration * static_cast<float>(loops) - kTimeSlack) {
        if (share < 1) ApplyAt(1, loop);
        if (!IsOver()) Finish(State::Completed);
    }
}

void TweenCore::ApplyAt(float share, int loop) {
    const float along = loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share;
    Apply(curve ? curve->Evaluate(along) : Evaluate(ease, along), loop);
}

void TweenCore::Complete() {
    if (IsOver()) return;
    if (!HasLife()) return Drop();
    if (state == State::Waiting) Start();
    ApplyAt(1, loops < 0 ? lastLoop : loops - 1);
    if (!IsOver()) Finish(State::Completed);
}

void TweenCore::Rewind() {
    if (state == State::Waiting || state == State::Killed) return;
    waited = 0;
    if (duration > 0) {
        state = State::Running;
        lastLoop = 0;
        Seek(0);
    } else {
        // A call fires when the sequence reaches it again; it has no start values to keep.
        state = State::Waiting;
    }
    elapsed = 0;
    lastLoop = 0;
}

void TweenCore::Kill() {
    if (!IsOver()) Finish(State::Killed);
}

void TweenCore::Drop() {
    if (IsOver()) return;
    onComplete = nullptr;
    onKill = nullptr;
    Finish(State::Killed);
}

Task<> TweenCore::Done() {
    if (!completion) {
        completion.emplace();
        if (IsOver()) completion->Complete();
    }
    return completion->GetTask();
}

void TweenCore::Finish(State end) {
    state = end;
    OnEnd();
    // Callbacks often hold the tween's own handle; letting go of them breaks that cycle.
    const auto completed = std::exchange(onComplete, nullptr);
    const auto killed = std::exchange(onKill, nullptr);
    try {
        if (end == State::Completed && completed) completed();
        if (killed) killed();
    } catch (...) {
        if (completion) completion->Complete();
        throw;
    }
    if (completion) completion->Complete();
}

}  // namespace engine::detail
