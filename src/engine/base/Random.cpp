/*
 * Draws all numbers from one shared generator, so a result depends on the seed and on how many
 * draws came before it. Float ranges scale Unit, and the circle and sphere build on them; integer
 * ranges go through Below. The calls that retry until a value fits use a varying number of draws.
 */
#include "engine/base/Random.h"

#include "engine/base/Static.h"

namespace engine::Random {

namespace {

/// A permuted congruential generator: the same numbers on every machine and standard library.
struct Generator {
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

    std::uint64_t state = 0x853c49e6748fea9bULL;

    std::uint32_t Next() {
        const std::uint64_t old = state;
        state = old * kMultiplier + kIncrement;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        // Rotates right by the top five bits of the old state. The mask matters when rotation is
        // 0: a shift by 32 would be undefined.
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }

    /// Below `bound`, without the bias of a plain modulo.
    std::uint32_t Below(std::uint32_t bound) {
        // This is 2^32 modulo bound. For bound 10 it is 6, so 0 to 5 are drawn again and the
        // values left divide evenly among the ten results. Bound must not be 0.
        const std::uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            const std::uint32_t value = Next();
            if (value >= threshold) return value % bound;
        }
    }
};

Static<Generator> generator;

/// The float has 24 bits of mantissa, so 24 random bits fill it exactly.
constexpr float kUnitFromBits = 1.0f / float(1u << 24);

// The largest draw gives 1 - 2^-24, so the result never reaches 1.
float Unit() { return float(generator->Next() >> 8) * kUnitFromBits; }

}  // namespace

// Overwrites the whole state, so the same seed restarts the same sequence. The second step mixes
// the seed in before anyone sees a number.
void Seed(std::uint64_t seed) {
    generator->state = 0;
    generator->Next();
    generator->state += seed;
    generator->Next();
}

float Value() { return Unit(); }

float Range(float min, float max) { return min + (max - min) * Unit(); }

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the difference can overflow an int: -2000000000 to 2000000000 spans
    // 4000000000, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + generator->Below(span));
}

// Draws from the enclosing square until a point falls inside, which spreads the points evenly over
// the area; about 79% of tries succeed. The braces fix that x is drawn before y.
Vec2 InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine::Random
