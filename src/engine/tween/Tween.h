#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

/// A handle to a tween, made by the functions of Tweens. Empty by default, when every call does nothing; copies share
/// the tween. Settings count only until the tween starts, on the next tween pass.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    /// Out-quad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    /// -1 for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Untouched by the time scale.
    Tween& SetRealTime(bool real = true);
    /// Takes the duration as a speed, in units a second.
    Tween& SetSpeedBased();
    /// Killing or completing by target finds it by `object`; the tween also dies with it.
    Tween& SetTarget(const Tracked& object);
    /// Dropped without a callback when `object` is gone.
    Tween& BindTo(const Tracked& object);
    Tween& OnComplete(std::function<void()> action);
    /// Called when the tween ends by completion or by a kill, but not when it is dropped.
    Tween& OnKill(std::function<void()> action);

    /// Made and not yet ended.
    bool IsActive() const { return core && !core->IsOver(); }
    bool IsComplete() const { return core && core->state == detail::TweenCore::State::Completed; }
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to its end; an endless one to the end of its current loop.
    void Complete() const;
    /// Of one loop, delay left out.
    float Duration() const { return core ? core->duration : 0; }

    /// Ends when the tween ends in any way.
    Task<> Done() const { return core ? core->Done() : Task<>(); }
    Task<> operator co_await() const { return Done(); }

protected:
    friend class Sequence;

    std::shared_ptr<detail::TweenCore> core;
};

}  // namespace engine
