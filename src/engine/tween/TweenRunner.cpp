/*
 * Keeps the list of tweens and advances them once a frame from the application's tween phase.
 * Killing by target only marks tweens as over; Step takes them off the list at the end of its
 * pass. Parts of a sequence are skipped throughout, since their parent drives them.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Application.h"

namespace engine::detail {

TweenRunner::TweenRunner() {
    // The system holds this, so the runner must outlast its use there.
    Application::Current().AddSystem(Phase::Tweens, [this] { Step(); });
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) { tweens.push_back(std::move(tween)); }

void TweenRunner::Step() {
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // Tweens made during the pass, by a callback, wait for the next one: a delay of 0 never runs inside its call.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback may add a tween and make the vector move its
        // elements.
        const std::shared_ptr<TweenCore> tween = tweens[i];
        if (tween->IsOver() || tween->parent) continue;
        try {
            if (!tween->HasLife()) {
                tween->Drop();
            } else {
                tween->Advance(tween->realTime ? realDelta : delta);
            }
        } catch (...) {
            Log::Exception("a tween");
            // Dropping the tween keeps it from throwing again next frame, and the pass goes on
            // with the others.
            Log::Catching("a tween", [&] { tween->Drop(); });
        }
    }
    // Erasing waits until the loop is done, so that its indexes stay valid.
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& tween) { return tween->IsOver() || tween->parent; });
}

int TweenRunner::Kill(const Lifeline& object, bool complete) {
    int found = 0;
    // Callbacks may make tweens, which are appended and left alone.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens[i];
        if (tween->IsOver() || tween->parent || !tween->IsTargeting(object)) continue;
        ++found;
        if (complete) {
            tween->Complete();
        } else {
            tween->Kill();
        }
    }
    return found;
}

bool TweenRunner::IsTweening(const Lifeline& object) const {
    for (const auto& tween : tweens) {
        // A tween whose object is gone stays listed until the next Step drops it, hence the check
        // for life.
        if (!tween->IsOver() && !tween->parent && tween->HasLife() && tween->IsTargeting(object)) return true;
    }
    return false;
}

}  // namespace engine::detail
