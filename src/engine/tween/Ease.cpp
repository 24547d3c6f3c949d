/*
 * Turns a progress into its eased value, with one formula for each ease and no state between
 * calls. Most out forms mirror the in form as 1 - in(1 - t), and most in-out forms join two
 * half-size copies of it through InOut. Bounce goes the other way: its out form is the written
 * one, and the in form mirrors that.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/Math.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Gives an overshoot of a tenth.
constexpr float kBackOvershoot = 1.70158f;
// InOut halves its in form, and the overshoot with it. The larger factor, about 2.595, dips to
// about -0.2, which halves back to a tenth.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
/// The length of one swing of the elastic eases, as a share of the whole.
constexpr float kElasticPeriod = 0.3f;
// InOut plays its in form at double speed, so 0.45 here becomes swings of 0.225 of the whole
// tween.
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;
constexpr float kBounceStrength = 7.5625f;
constexpr float kBounceStep = 2.75f;

// Four parabolas that meet at 1. The strength is the square of the step, so the first reaches 1 at
// t = 1 / 2.75. The others are centred on their own stretch and lifted to fit: at the edges of the
// second, 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1 / kBounceStep) return kBounceStrength * t * t;
    if (t < 2 / kBounceStep) {
        t -= 1.5f / kBounceStep;
        return kBounceStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceStep) {
        t -= 2.25f / kBounceStep;
        return kBounceStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceStep;
    return kBounceStrength * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // The ends are returned as they are because the formula misses 0: with a period of 0.3 it
    // gives about -0.0005 there. The quarter-period shift makes the sine peak at t = 1.
    if (t <= 0 || t >= 1) return t;
    const float shift = period / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * (2 * kPi) / period);
}

float OutElastic(float t, float period) {
    // Here it is the far end that the formula misses, by about 0.0005 at a period of 0.3.
    if (t <= 0 || t >= 1) return t;
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * (2 * kPi) / period) + 1;
}

/// Builds the in-out form from the in form: the first half speeds up, the second mirrors it.
template <class In>
float InOut(float t, In in) {
    // With a square as the in form, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas rely on this range: above 1, the circular ease would take the root of a
    // negative number.
    t = Clamp01(t);
    const auto inPower = [](int power) { return [power](float x) { return Power(x, power); }; };
    const auto outPower = [](float x, int power) { return 1 - Power(1 - x, power); };
    // Without the case for 0, the power would start at 2^-10, about 0.001.
    const auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    const auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
    const auto inBack = [](float x, float s) { return x * x * ((s + 1) * x - s); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return outPower(t, 2);
        case Ease::InOutQuad:
            return InOut(t, inPower(2));
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return InOut(t, inPower(3));
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return InOut(t, inPower(4));
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return InOut(t, inPower(5));
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return 1 - inExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return 1 - inCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, inCirc);
        case Ease::InBack:
            return inBack(t, kBackOvershoot);
        case Ease::OutBack:
            return 1 - inBack(1 - t, kBackOvershoot);
        case Ease::InOutBack:
            return InOut(t, [&](float x) { return inBack(x, kBackInOutOvershoot); });
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOut(t, [](float x) { return InElastic(x, kElasticInOutPeriod); });
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that is no member of the enum, which then plays as linear.
    return t;
}

}  // namespace engine
