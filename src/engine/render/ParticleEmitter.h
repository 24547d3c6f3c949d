#pragma once

#include <random>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// Sparks, puffs and confetti: soft round particles that leave the object, fall with gravity and change size and
/// colour over their life. They live only in the picture, so they draw from a generator of their own and cost nothing
/// on a run without one.
class ParticleEmitter : public Behaviour {
public:
    /// No emitter keeps more than this alive; a burst beyond it is cut short.
    static constexpr int kMostParticles = 512;

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
    };

    void OnEnable() override;

    /// Sends `count` particles at once.
    void Burst(int count);
    /// Moves the particles on; the renderer calls it once for each frame it draws.
    void Advance(float seconds);

    /// Particles a second while enabled.
    float rate = 0;
    /// Sent each time the emitter is enabled.
    int burst = 0;
    /// Seconds.
    float lifetime = 1;
    /// Units a second, in a cone of `spread` degrees about `direction`.
    float speed = 2;
    float spread = 30;
    Vec3 direction = kUp;
    Vec3 gravity{0, -6, 0};
    /// Across, at birth and at death.
    Vec2 size{0.3f, 0.1f};
    Color colour;
    Color endColour = Color{}.WithAlpha(0);

    const std::vector<Particle>& Particles() const { return particles; }
    float Life(const Particle& particle) const { return Clamp01(particle.age / lifetime); }

    void Validate(const Node& source) const;

    DESIGNER_FIELDS(rate, burst, lifetime, speed, spread, direction, gravity, size, colour, endColour)

private:
    void Emit();

    std::vector<Particle> particles;
    std::minstd_rand generator;
    float owed = 0;
};

}  // namespace engine
