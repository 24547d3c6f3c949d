#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Fadable.h"
#include "engine/tween/FunctionTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

enum class Axis { X, Y, Z };

namespace detail {

/// A new tween, run from the next tween pass on.
std::shared_ptr<FunctionTween> MakeTween(float duration);
/// A tween that takes no time and calls `action` once, at its end.
std::shared_ptr<FunctionTween> MakeCall(std::function<void()> action);

/// The blends go beyond `to` when an ease overshoots.
inline float Mix(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 Mix(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Color Mix(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
inline float Span(float from, float to) { return std::abs(to - from); }
inline float Span(Vec2 from, Vec2 to) { return glm::length(to - from); }
inline float Span(Vec3 from, Vec3 to) { return glm::length(to - from); }
inline float Span(Color from, Color to) {
    return glm::length(Vec4{to.r, to.g, to.b, to.a} - Vec4{from.r, from.g, from.b, from.a});
}

/// Each loop of an incremental tween goes on from where the last one ended.
inline float LoopProgress(const TweenCore& tween, float progress, int loop) {
    return tween.loopType == LoopType::Incremental ? static_cast<float>(loop) + progress : progress;
}

}  // namespace detail

/// The ready-made tweens. Each starts on the next tween pass, in game time unless SetRealTime, with the out-quad ease
/// unless SetEase, and reads its start value then. Those of an object target it and die with it; those with an owner
/// are bound to it.
namespace Tweens {

/// Calls `action` after `seconds`; with 0, on the next tween pass.
Tween After(const Tracked& owner, float seconds, std::function<void()> action);

/// From what `get` gives at the start to `to`. V is float, Vec2, Vec3 or Color.
template <class V>
Tween To(const Tracked& owner, std::type_identity_t<std::function<V()>> get,
         std::type_identity_t<std::function<void(V)>> set, V to, float duration) {
    auto tween = detail::MakeTween(duration);
    auto from = std::make_shared<V>();
    tween->binding = owner.GetLifeline();
    tween->start = [from, get = std::move(get)] { *from = get(); };
    tween->apply = [from, to, set = std::move(set), core = tween.get()](float progress, int loop) {
        set(detail::Mix(*from, to, detail::LoopProgress(*core, progress, loop)));
    };
    tween->distance = [from, to] { return detail::Span(*from, to); };
    return Tween(tween);
}

/// From `from` to `to`, whatever stands at the start.
template <class V>
Tween Between(const Tracked& owner, V from, V to, float duration, std::type_identity_t<std::function<void(V)>> set) {
    return To<V>(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(Object& object, Vec3 to, float duration);
Tween MoveLocal(Object& object, Vec3 to, float duration);
Tween MoveLocal(Object& object, Axis axis, float to, float duration);
Tween Scale(Object& object, Vec3 to, float duration);
inline Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec3{to}, duration); }
Tween Scale(Object& object, Axis axis, float to, float duration);
/// To angles in degrees, by the shortest way.
Tween Rotate(Object& object, Vec3 degrees, float duration);
Tween RotateLocal(Object& object, Vec3 degrees, float duration);
/// Adds angles to the local rotation, in full: 720 about an axis turns twice.
Tween RotateBy(Object& object, Vec3 degrees, float duration);

/// Swings out by `punch` and back, `vibrato` times over the duration, and ends where it began. With `elasticity` 0
/// it never swings past the start.
Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
/// Jumps about by up to `strength`, `vibrato` times a second, each jump turned up to `randomness` degrees away
/// from straight back; ends where it began.
Tween ShakePosition(Object& object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Object& object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeRotation(Object& object, float duration, Vec3 degrees, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

/// The target must also be Tracked.
Tween Fade(Fadable& target, float alpha, float duration);
Tween Tint(Tintable& target, Color color, float duration);

Sequence NewSequence();

/// Ends the tweens that target `object`, where they stand or at their ends. Returns how many.
int Kill(const Tracked& object, bool complete = false);
inline int Complete(const Tracked& object) { return Kill(object, true); }
bool IsTweening(const Tracked& object);

}  // namespace Tweens
}  // namespace engine
