/*
 * Steps ParticleEmitter by hand with Advance and checks the number and velocity of its particles,
 * so the results follow from the times given and not from running frames.
 */
#include "engine/render/ParticleEmitter.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

TEST(ParticleEmitter, BurstsOnEnableEmitsAtItsRateAndForgetsWhatOutlivedItsLifetime) {
    Sandbox sandbox;
    Object& object = sandbox.Spawn("at: [0, 2, 0]\nParticleEmitter: {burst: 6, rate: 20, lifetime: 1, speed: 3}\n");
    ParticleEmitter& emitter = *object.Get<ParticleEmitter>();
    EXPECT_EQ(emitter.Particles().size(), 6u);

    emitter.Advance(0.5f);
    EXPECT_EQ(emitter.Particles().size(), 6u + 10u);
    // At 1.1 the burst has outlived its lifetime of 1; the ten from the first step remain and 0.6
    // * 20 = 12 join them.
    emitter.Advance(0.6f);
    EXPECT_EQ(emitter.Particles().size(), 10u + 12u) << "the burst has died; the emitted ones go on";

    object.SetActive(false);
    emitter.Advance(1);
    EXPECT_TRUE(emitter.Particles().empty()) << "a disabled emitter sends no more";
    // An explicit burst still works on the inactive object, and is cut off at kMostParticles.
    emitter.Burst(ParticleEmitter::kMostParticles + 10);
    EXPECT_EQ(emitter.Particles().size(), std::size_t(ParticleEmitter::kMostParticles));
}

TEST(ParticleEmitter, SendsWithinItsConeAndLetsGravityPull) {
    Sandbox sandbox;
    ParticleEmitter& emitter =
        *sandbox
             .Spawn("ParticleEmitter: {burst: 50, speed: 2, spread: 20, direction: [1, 0, 0], gravity: [0, -10, 0]}\n")
             .Get<ParticleEmitter>();
    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
        EXPECT_NEAR(glm::length(particle.velocity), 2, 1e-4f);
        // x / 2 is the cosine of the angle to the direction, so spread is measured from the axis
        // to the edge of the cone: the cosine of 20 degrees is about 0.94.
        EXPECT_GE(particle.velocity.x / 2, std::cos(glm::radians(20.0f)) - 1e-4f);
    }
    const float before = emitter.Particles()[0].velocity.y;
    emitter.Advance(0.1f);
    EXPECT_NEAR(emitter.Particles()[0].velocity.y, before - 1, 1e-4f);
}

TEST(ParticleEmitter, RefusesALifetimeOfNothing) {
    Sandbox sandbox;
    EXPECT_THROW(sandbox.Spawn("ParticleEmitter: {lifetime: 0}\n"), DataError);
}

}  // namespace
}  // namespace engine
