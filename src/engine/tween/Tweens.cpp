/*
 * Builds the ready-made tweens by filling in the callbacks of a FunctionTween: start records the
 * value the object has, and apply writes the blended value for a given progress. Those that know a
 * simple span also set distance. The callbacks of one tween share the start value through a heap
 * cell, so start must run before apply or distance is asked. Objects are held by plain reference,
 * and the lifeline set as target or binding is what ties the tween to their life.
 */
#include "engine/tween/Tweens.h"

#include <numbers>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/scene/Object.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace detail {

std::shared_ptr<FunctionTween> MakeTween(float duration) {
    auto tween = std::make_shared<FunctionTween>();
    tween->duration = duration;
    // Added before its callbacks are set, so a caller must fill them in before the runner's next
    // pass.
    Service<TweenRunner>().Add(tween);
    return tween;
}

std::shared_ptr<FunctionTween> MakeCall(std::function<void()> action) {
    auto tween = MakeTween(0);
    tween->apply = [action = std::move(action)](float, int) {
        // Calling an empty std::function would throw, so a call without an action simply does
        // nothing.
        if (action) action();
    };
    return tween;
}

}  // namespace detail

namespace Tweens {

namespace {

using detail::LoopProgress;
using detail::Mix;
using detail::Span;

template <class V>
using Getter = V (*)(const Object&);
template <class V>
using Setter = void (*)(Object&, V);

/// A tween of one value of an object, which it targets.
template <class V>
Tween OfObject(Object& object, float duration, Getter<V> get, Setter<V> set, V to) {
    auto tween = detail::MakeTween(duration);
    // Start writes this cell and the other closures read it. They hold shared copies of the
    // pointer, since a captured value would be a separate copy in each.
    auto from = std::make_shared<V>();
    tween->target = object.GetLifeline();
    tween->start = [from, get, &object] { *from = get(object); };
    // The tween is captured as a raw pointer because it owns this closure; a shared pointer here
    // would form a cycle and never be freed. LoopProgress reads the loop type at each step, so one
    // set after creation still counts. From 1 to 3, loop 2 of an incremental tween at progress 0.5
    // gives 1 + 2 * 2.5 = 6.
    tween->apply = [from, to, set, &object, core = tween.get()](float progress, int loop) {
        set(object, Mix(*from, to, LoopProgress(*core, progress, loop)));
    };
    // Gives the true span only once start has filled the cell.
    tween->distance = [from, to] { return Span(*from, to); };
    return Tween(tween);
}

/// A tween that adds an offset, which `offset` gives for each point of the progress, to a value of the object.
template <class V, class Offset>
Tween Offsetting(Object& object, float duration, Getter<V> get, Setter<V> set, const Offset& offset) {
    auto tween = detail::MakeTween(duration);
    auto from = std::make_shared<V>();
    tween->target = object.GetLifeline();
    // The offset has its own shape over time, so an ease on top would distort it.
    tween->ease = Ease::Linear;
    tween->start = [from, get, &object] { *from = get(object); };
    // Adds the offset to the recorded start, not to the current value, so steps do not pile up.
    // Whatever else moves the same value meanwhile is overwritten. The loop number is ignored, so
    // an incremental loop type does not carry the value onward.
    tween->apply = [from, set, offset, &object](float progress, int /*loop*/) {
        set(object, *from + offset(progress));
    };
    return Tween(tween);
}

// These wrappers exist because a member function's address does not convert to the plain function
// pointers Getter and Setter.
Vec3 LocalPosition(const Object& object) { return object.LocalPosition(); }
void SetLocalPosition(Object& object, Vec3 value) { object.SetLocalPosition(value); }
Vec3 LocalScale(const Object& object) { return object.LocalScale(); }
void SetLocalScale(Object& object, Vec3 value) { object.SetLocalScale(value); }

/// A tween of one axis of a vector of the object; the other axes are read afresh at each step, so that another tween
/// may move them meanwhile.
Tween OnAxis(Object& object, Axis axis, float duration, Getter<Vec3> get, Setter<Vec3> set, float to) {
    // Relies on Axis counting from 0 in the order X, Y, Z, which matches the vector's indices.
    const int i = static_cast<int>(axis);
    auto tween = detail::MakeTween(duration);
    auto from = std::make_shared<float>();
    tween->target = object.GetLifeline();
    tween->start = [from, i, get, &object] { *from = get(object)[i]; };
    tween->apply = [from, to, i, get, set, &object, core = tween.get()](float progress, int loop) {
        // Only the chosen component is replaced, so a tween on X and another on Y can run together
        // on one object.
        Vec3 value = get(object);
        value[i] = Mix(*from, to, LoopProgress(*core, progress, loop));
        set(object, value);
    };
    tween->distance = [from, to] { return Span(*from, to); };
    return Tween(tween);
}

// Blends between two orientations, not between angles, so whole turns are lost: from 0, a target
// of 270 about one axis turns 90 the other way. The loop number is ignored, so incremental loops
// repeat the same arc.
Tween OfRotation(Object& object, float duration, bool local, Vec3 degrees) {
    auto tween = detail::MakeTween(duration);
    auto from = std::make_shared<Quat>();
    const Quat to = FromEuler(degrees);
    tween->target = object.GetLifeline();
    // Start and apply must use the same space, or the object would jump on the first step under a
    // rotated parent.
    tween->start = [from, local, &object] { *from = local ? object.LocalRotation() : object.Rotation(); };
    tween->apply = [from, to, local, &object](float progress, int /*loop*/) {
        const Quat value = glm::slerp(*from, to, progress);
        local ? object.SetLocalRotation(value) : object.SetRotation(value);
    };
    return Tween(tween);
}

/// Adds turns about the local axes, which may be more than a whole turn.
template <class Angles>
Tween TurningBy(Object& object, float duration, const Angles& angles) {
    // The angles are scaled first and made into a quaternion afterwards, which keeps whole turns:
    // 720 degrees at progress 0.25 is a half turn, while a quaternion for 720 would already equal
    // no turn at all.
    auto tween = detail::MakeTween(duration);
    auto from = std::make_shared<Quat>();
    tween->target = object.GetLifeline();
    tween->start = [from, &object] { *from = object.LocalRotation(); };
    tween->apply = [from, angles, &object, core = tween.get()](float progress, int loop) {
        // Multiplying on the right applies the turn about the object's own axes as they stood at
        // the start.
        object.SetLocalRotation(*from * FromEuler(angles(LoopProgress(*core, progress, loop))));
    };
    return Tween(tween);
}

float PunchWave(float progress, int vibrato, float elasticity) {
    // Vibrato counts half waves, so 10 gives five swings out and five to the other side. At
    // progress 0.05 the sine is 1 and the result 0.95; at 0.15 it is -1, which with elasticity 0.5
    // gives -0.5 * 0.85 = -0.425. The last factor reaches 0 at progress 1, so the punch ends at
    // the start value whatever the vibrato.
    const float wave = std::sin(progress * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
    return (wave < 0 ? wave * elasticity : wave) * (1 - progress);
}

// Hands back the same target and sets `tracked` to its Tracked side. It throws before a tween is
// made, so a failure leaves nothing in the runner.
Fadable& Checked(Fadable& target, const Tracked*& tracked) {
    tracked = dynamic_cast<const Tracked*>(&target);
    if (!tracked) throw std::logic_error("Only a Tracked object can be faded, so that its fades die with it");
    return target;
}

}  // namespace

Tween After(const Tracked& owner, float seconds, std::function<void()> action) {
    auto tween = detail::MakeCall(std::move(action));
    tween->delay = seconds;
    // Sets a binding and no target, as the call changes nothing on the owner.
    tween->binding = owner.GetLifeline();
    return Tween(tween);
}

Tween Move(Object& object, Vec3 to, float duration) {
    // Lambdas without captures convert to Getter and Setter, but V cannot be deduced from them, so
    // it is named here.
    return OfObject<Vec3>(
        object, duration, [](const Object& o) { return o.Position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); },
        to);
}

Tween MoveLocal(Object& object, Vec3 to, float duration) {
    return OfObject<Vec3>(object, duration, &LocalPosition, &SetLocalPosition, to);
}

Tween MoveLocal(Object& object, Axis axis, float to, float duration) {
    return OnAxis(object, axis, duration, &LocalPosition, &SetLocalPosition, to);
}

Tween Scale(Object& object, Vec3 to, float duration) {
    return OfObject<Vec3>(object, duration, &LocalScale, &SetLocalScale, to);
}

Tween Scale(Object& object, Axis axis, float to, float duration) {
    return OnAxis(object, axis, duration, &LocalScale, &SetLocalScale, to);
}

Tween Rotate(Object& object, Vec3 degrees, float duration) { return OfRotation(object, duration, false, degrees); }

Tween RotateLocal(Object& object, Vec3 degrees, float duration) { return OfRotation(object, duration, true, degrees); }

Tween RotateBy(Object& object, Vec3 degrees, float duration) {
    return TurningBy(object, duration, [degrees](float progress) { return degrees * progress; });
}

Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Captures by value, because the closure runs long after this call has returned.
    return Offsetting<Vec3>(object, duration, &LocalPosition, &SetLocalPosition,
                            [=](float progress) { return punch * PunchWave(progress, vibrato, elasticity); });
}

Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added, not multiplied: a scale of 2 with a punch of 0.5 peaks just below 2.5.
    return Offsetting<Vec3>(object, duration, &LocalScale, &SetLocalScale,
                            [=](float progress) { return punch * PunchWave(progress, vibrato, elasticity); });
}

Tween PunchRotation(Object& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return TurningBy(object, duration,
                     [=](float progress) { return degrees * PunchWave(progress, vibrato, elasticity); })
        .SetEase(Ease::Linear);
}

Tween ShakePosition(Object& object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Built once and copied into the closure, so all steps read the same shake.
    const detail::Shake shake(duration, strength, vibrato, randomness, fadeOut);
    return Offsetting<Vec3>(object, duration, &LocalPosition, &SetLocalPosition,
                            [shake](float progress) { return shake.At(progress); });
}

Tween ShakeScale(Object& object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const detail::Shake shake(duration, strength, vibrato, randomness, fadeOut);
    return Offsetting<Vec3>(object, duration, &LocalScale, &SetLocalScale,
                            [shake](float progress) { return shake.At(progress); });
}

Tween ShakeRotation(Object& object, float duration, Vec3 degrees, int vibrato, float randomness, bool fadeOut) {
    // The strength is in degrees here, because TurningBy takes what At gives as Euler angles.
    const detail::Shake shake(duration, degrees, vibrato, randomness, fadeOut);
    return TurningBy(object, duration, [shake](float progress) { return shake.At(progress); }).SetEase(Ease::Linear);
}

Tween Fade(Fadable& target, float alpha, float duration) {
    const Tracked* tracked = nullptr;
    Fadable& checked = Checked(target, tracked);
    // `checked` is itself a reference, so the closures refer to the target and not to a local that
    // is gone by then. To only binds the tween; SetTarget also names the object as its target,
    // which is what Kill and IsTweening look for.
    return To<float>(
               *tracked, [&checked] { return checked.Alpha(); }, [&checked](float a) { checked.SetAlpha(a); }, alpha,
               duration)
        .SetTarget(*tracked);
}

Tween Tint(Tintable& target, Color color, float duration) {
    const Tracked* tracked = nullptr;
    // Called for its check and for `tracked`; the closures use `target`, which has the colour
    // methods.
    Checked(target, tracked);
    // Blends all four channels, so the alpha of `color` is approached too and competes with a Fade
    // on the same target.
    return To<Color>(
               *tracked, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, color,
               duration)
        .SetTarget(*tracked);
}

Sequence NewSequence() {
    auto sequence = std::make_shared<detail::SequenceCore>();
    // A sequence joins the runner as soon as it is made, as single tweens do.
    Service<detail::TweenRunner>().Add(sequence);
    return Sequence(sequence);
}

int Kill(const Tracked& object, bool complete) {
    return Service<detail::TweenRunner>().Kill(object.GetLifeline(), complete);
}

bool IsTweening(const Tracked& object) { return Service<detail::TweenRunner>().IsTweening(object.GetLifeline()); }

}  // namespace Tweens
}  // namespace engine
