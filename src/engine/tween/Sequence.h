#pragma once

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

/// Tweens and calls placed on one timeline, which plays them as its own time passes.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Insert(float at, std::shared_ptr<TweenCore> part);
    void Append(std::shared_ptr<TweenCore> part) { Insert(length, std::move(part)); }
    void Join(std::shared_ptr<TweenCore> part) { Insert(lastStart, std::move(part)); }
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);

protected:
    void OnStart() override;
    void Apply(float progress, int loop) override;
    void OnLoop() override;
    void OnEnd() override;

private:
    struct Part {
        float start;
        std::shared_ptr<TweenCore> tween;
    };

    std::vector<Part> parts;
    float length = 0;
    float lastStart = 0;
};

}  // namespace detail

/// Tweens and calls on one timeline, made by Tweens::NewSequence. A part's own delay and loops count inside it; an
/// endless part counts as one loop, and a speed-based one cannot be placed. A sequence loops by restarting: its parts
/// go back to their start values. Parts that have not played when it is killed or dropped are dropped with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

    /// At the end of what is there.
    Sequence& Append(const Tween& part);
    /// Beside the part placed last.
    Sequence& Join(const Tween& part);
    /// At a time from the start.
    Sequence& Insert(float at, const Tween& part);
    Sequence& AppendInterval(float seconds);
    /// Moves everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float at, std::function<void()> action);

    // The settings of every tween, for chains that end in a Sequence.
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetRealTime(bool real = true) {
        Tween::SetRealTime(real);
        return *this;
    }
    Sequence& SetTarget(const Tracked& object) {
        Tween::SetTarget(object);
        return *this;
    }
    Sequence& BindTo(const Tracked& object) {
        Tween::BindTo(object);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> action) {
        Tween::OnComplete(std::move(action));
        return *this;
    }
    Sequence& OnKill(std::function<void()> action) {
        Tween::OnKill(std::move(action));
        return *this;
    }

private:
    detail::SequenceCore* Core() const { return static_cast<detail::SequenceCore*>(core.get()); }
    /// The part's core, checked: a tween can only be placed once, and before it starts.
    static std::shared_ptr<detail::TweenCore> Take(const Tween& part);
};

}  // namespace engine
