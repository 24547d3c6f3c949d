#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

/// Endless loops are kept near the start, so that their clock keeps its precision; by an even number of loops, so
/// that a yoyo keeps its direction.
constexpr int kLoopsBeforeWrap = 2;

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
        if (waited < delay) return;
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
        if (endless && loopType != LoopType::Incremental && loop >= kLoopsBeforeWrap) {
            const int wrapped = loop - loop % kLoopsBeforeWrap;
            position -= static_cast<float>(wrapped) * duration;
            loop -= wrapped;
            lastLoop -= wrapped;
        }
        share = position / duration - static_cast<float>(loop);
        if (!endless && loop >= loops) {
            loop = loops - 1;
            share = 1;
        }
    } else if (!endless) {
        loop = loops - 1;
    }
    elapsed = position;
    if (loop != lastLoop) {
        lastLoop = loop;
        OnLoop();
        if (IsOver()) return;
    }
    const float along = loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share;
    Apply(curve ? curve->Evaluate(along) : Evaluate(ease, along), loop);
    if (!IsOver() && !endless && position >= duration * static_cast<float>(loops)) Finish(State::Completed);
}

void TweenCore::Complete() {
    if (IsOver()) return;
    if (!HasLife()) return Drop();
    if (state == State::Waiting) Start();
    const int loop = loops < 0 ? lastLoop : loops - 1;
    const float along = loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f;
    Apply(curve ? curve->Evaluate(along) : Evaluate(ease, along), loop);
    Finish(State::Completed);
}

void TweenCore::Rewind() {
    if (state == State::Waiting || state == State::Killed) return;
    state = State::Running;
    waited = 0;
    // A part that takes no time would fire at once; it fires when the sequence reaches it again.
    if (duration > 0) Seek(0);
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
