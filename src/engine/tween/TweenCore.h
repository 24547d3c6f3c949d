#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a tween does when it has more than one loop.
enum class LoopType {
    Restart,     ///< each loop starts again from the start value
    Yoyo,        ///< every second loop runs backwards
    Incremental  ///< each loop goes on from where the last one ended
};

namespace detail {

class SequenceCore;

/// The clock, ease, loops and callbacks of one tween. Subclasses say what a point of its progress does.
class TweenCore {
public:
    enum class State { Waiting, Running, Completed, Killed };

    virtual ~TweenCore() = default;

    // Settings, which count only before the tween starts.
    float duration = 0;
    float delay = 0;
    int loops = 1;  ///< -1 for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const Curve> curve;  ///< used instead of `ease` when set
    bool realTime = false;
    bool speedBased = false;          ///< `duration` is a speed in units a second until the start
    std::optional<Lifeline> target;   ///< what killing by target finds it by; it dies with it too
    std::optional<Lifeline> binding;  ///< what it dies with
    std::function<void()> onComplete;
    std::function<void()> onKill;

    State state = State::Waiting;
    SequenceCore* parent = nullptr;

    bool IsOver() const { return state == State::Completed || state == State::Killed; }
    /// False once its target or the object it is bound to is gone.
    bool HasLife() const { return (!target || target->IsAlive()) && (!binding || binding->IsAlive()); }
    bool IsTargeting(const Lifeline& object) const { return target == object; }
    /// Seconds from its start to its end, delay included; endless for endless loops.
    float Length() const;

    /// One pass of the frame.
    void Advance(float seconds);
    /// Puts the tween at a moment of its own time, from the end of its delay. Starts it first if need be.
    void Seek(float position);
    /// Back to the start of its first loop, keeping the start values: for a sequence that loops.
    void Rewind();
    /// Jumps to the end of the last loop (of the current one when endless) and completes.
    void Complete();
    /// Ends it where it stands.
    void Kill();
    /// Ends it without a callback: what it animated is gone.
    void Drop();
    Task<> Done();

protected:
    /// Reads the start values.
    virtual void OnStart() {}
    /// `progress` is the eased share of the loop numbered `loop`; it may leave 0..1 for overshooting eases.
    virtual void Apply(float progress, int loop) = 0;
    /// The distance that a speed-based tween covers, known once it has started.
    virtual float Distance() const { return 0; }
    /// A sequence rewinds its parts at a new loop.
    virtual void OnLoop() {}
    /// Comes first when the tween ends in any way.
    virtual void OnEnd() {}

    void Start();
    void ApplyAt(float share, int loop);
    void Finish(State end);

    float elapsed = 0;
    float waited = 0;
    int lastLoop = 0;
    std::optional<Completion<>> completion;
};

}  // namespace detail
}  // namespace engine
