/*
 * Keeps a list of live particles that leave in a cone, age, fall and are dropped at the end of
 * their life. Enabling sends a first burst, and Advance then moves the living and turns the rate
 * into new ones. Both go through Burst, which stops at kMostParticles.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The turn that carries straight up onto `axis`; none for zero.
Quat FromUp(Vec3 axis) {
    const float along = glm::dot(kUp, axis);
    const Vec3 across = glm::cross(kUp, axis);
    // Along the up axis the cross product vanishes and cannot be normalised, so up gets no turn
    // and down a half turn.
    if (glm::length(across) < 1e-5f) return along < 0 ? glm::angleAxis(glm::pi<float>(), kRight) : kNoRotation;
    return glm::angleAxis(std::acos(std::clamp(along, -1.0f, 1.0f)), glm::normalize(across));
}

}  // namespace

void ParticleEmitter::Validate(const Node& source) const {
    // Negated comparisons let a NaN fail too.
    if (!(lifetime > 0)) source.Fail("lifetime must be above 0");
    if (!(rate >= 0) || burst < 0) source.Fail("rate and burst may not be negative");
    if (!(spread >= 0 && spread <= 180)) source.Fail("spread must lie between 0 and 180");
}

void ParticleEmitter::OnEnable() { Burst(burst); }

void ParticleEmitter::Burst(int count) {
    for (int made = 0; made < count && int(particles.size()) < kMostParticles; ++made) Emit();
}

void ParticleEmitter::Emit() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A direction in the cone: a turn round the axis and a tilt away from it, even over the cap of the sphere.
    const float tilt = std::acos(1 - unit(generator) * (1 - std::cos(glm::radians(spread))));
    const float round = unit(generator) * glm::two_pi<float>();
    const Vec3 local{std::sin(tilt) * std::cos(round), std::cos(tilt), std::sin(tilt) * std::sin(round)};
    particles.push_back({Position(), FromUp(Normalized(direction)) * local * speed, 0});
}

void ParticleEmitter::Advance(float seconds) {
    seconds = std::max(seconds, 0.0f);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!IsRunning()) return;
    // Fractions carry over between frames: a rate of 30 over 0.02 seconds owes 0.6, then 1.2,
    // which sends one and keeps 0.2.
    owed += rate * seconds;
    const int due = std::min(FloorToInt(owed), kMostParticles);
    owed -= float(due);
    Burst(due);
}

}  // namespace engine
