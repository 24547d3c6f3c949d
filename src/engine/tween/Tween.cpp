/*
 * Passes settings and ending calls from a tween handle to the core that its copies share, doing
 * nothing when the handle is empty; setters return the handle so that they chain.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core) {
        core->ease = ease;
        // A curve wins over the ease when both are set, so an old one has to go.
        core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (core) core->curve = std::make_shared<const Curve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core) core->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core) {
        // -5 becomes -1, and 0 becomes 1.
        core->loops = count < 0 ? -1 : std::max(count, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool real) {
    if (core) core->realTime = real;
    return *this;
}

Tween& Tween::SetSpeedBased() {
    if (core) core->speedBased = true;
    return *this;
}

Tween& Tween::SetTarget(const Tracked& object) {
    if (core) core->target = object.GetLifeline();
    return *this;
}

Tween& Tween::BindTo(const Tracked& object) {
    if (core) core->binding = object.GetLifeline();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    // Finish has already emptied the callbacks; one stored afterwards would never run, and could
    // keep the tween alive through a captured handle.
    if (core && !core->IsOver()) core->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (core && !core->IsOver()) core->onKill = std::move(action);
    return *this;
}

// A callback may let go of the handle that it was called through.
void Tween::Kill() const {
    if (const auto held = core) held->Kill();
}

void Tween::Complete() const {
    if (const auto held = core) held->Complete();
}

}  // namespace engine
