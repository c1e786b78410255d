/*
 * Checks how many particles a system makes and which values they start with. Counts over time come
 * from Play followed by quarter-second steps, while the tests of start values call Emit and look
 * at the particles directly. The fixture's particles live for 100 s and its rate is zero, so a
 * count is the sum of what a test asked for, up to the pool size, unless it sets a shorter
 * lifetime.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/particle_system.h"
#include "particle_fixture.h"

namespace engine::anim {
namespace {

using ParticleEmissionTest = testing::ParticleFixture;

TEST_F(ParticleEmissionTest, RateBurstsAndMultipliersGiveTheParticleCounts) {
    struct Case {
        const char* label;
        std::function<void(ParticleSystem&)> setUp;
        float seconds;
        int expected;
    };
    // At 6 per second a quarter-second step is worth 1.5 particles, so two steps give 3 only if
    // the half is carried over. The burst due at 0.5 is still missing after 0.5 s: a step covers
    // its start but not its end.
    const Case cases[] = {
        {"rate over a second", [](ParticleSystem& s) { s.rateOverTime = 10; }, 1.0f, 10},
        {"rate keeps fractions", [](ParticleSystem& s) { s.rateOverTime = 6; }, 0.5f, 3},
        {"rate multiplier",
         [](ParticleSystem& s) {
             s.rateOverTime = 10;
             s.rateOverTimeMultiplier = 0.5f;
         },
         1.0f, 5},
        {"burst at the start", [](ParticleSystem& s) { s.bursts = {{.time = 0, .count = 7}}; },
         0.25f, 7},
        {"burst not yet due", [](ParticleSystem& s) { s.bursts = {{.time = 0.5f, .count = 7}}; },
         0.5f, 0},
        {"repeated burst",
         [](ParticleSystem& s) {
             // Fires at 0, 0.25 and 0.5, which is 3 times 4 particles, all within the second.
             s.bursts = {{.time = 0, .count = 4, .cycles = 3, .interval = 0.25f}};
         },
         1.0f, 12},
        {"rate and burst",
         [](ParticleSystem& s) {
             s.rateOverTime = 4;
             s.bursts = {{.time = 0.25f, .count = 2}};
         },
         1.0f, 6},
        {"pool is full",
         [](ParticleSystem& s) {
             // The rate asks for 100 in the second, but emission stops at the pool size.
             s.maxParticles = 8;
             s.rateOverTime = 100;
         },
         1.0f, 8},
    };
    for (const Case& c : cases) {
        // A system of its own for each case, so no settings or particles are left from the last
        // one.
        GameObject& holder = world.CreateObject(c.label);
        ParticleSystem& subject = AddSystem(holder);
        c.setUp(subject);
        subject.Play();
        Advance(subject, c.seconds);
        EXPECT_EQ(subject.particleCount(), c.expected) << c.label;
    }
}

TEST_F(ParticleEmissionTest, EmitAddsAtOnceWhetherPlayingOrNotUpToThePool) {
    system.maxParticles = 5;
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 3);
    // Emit does not start playback, yet the system counts as alive because it holds particles.
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    // Asks for 13 in all; only the two that still fit are made.
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleEmissionTest, StartValuesComeFromTheirRangesAndMultipliers) {
    system.startSize = ParticleFloat::Between(1, 2);
    system.startSizeMultiplier = 3;
    system.startSpeed = ParticleFloat::Constant(4);
    system.startColor = ParticleColor::Between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    system.shape = ParticleShape::Sphere;
    system.shapeRadius = 0.5f;
    system.Emit(200);
    // Both start outside the possible sizes of 3 to 6, so the first particle replaces them.
    float smallest = 10, largest = 0;
    for (const Particle& p : system.particles()) {
        smallest = std::min(smallest, p.size);
        largest = std::max(largest, p.size);
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-5f);
        // Red and blue add up to 1 only when one random number moves all the channels together;
        // separate draws for each channel would break this.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);  // one point between the two colours
    }
    EXPECT_GE(smallest, 3.0f);
    EXPECT_LE(largest, 6.0f);
    // The range is 1 to 2 times 3. With 200 draws some must come within 0.3 of either end, which
    // shows that the whole range is used.
    EXPECT_LT(smallest, 3.3f);
    EXPECT_GT(largest, 5.7f);
}

TEST_F(ParticleEmissionTest, ConeFliesForwardWithinItsAngle) {
    system.shape = ParticleShape::Cone;
    system.shapeAngle = 30;
    system.shapeRadius = 0;
    system.startSpeed = ParticleFloat::Constant(1);
    system.Emit(200);
    for (const Particle& p : system.particles()) {
        // At speed 1 the forward part is the cosine of the angle to the axis, so 30 degrees allows
        // nothing below about 0.866.
        EXPECT_GE(p.velocity.z, std::cos(glm::radians(30.0f)) - 1e-5f);
        EXPECT_NEAR(glm::length(p.position), 0.0f, 1e-6f);
    }
}

TEST_F(ParticleEmissionTest, ParticlesDieAtTheEndOfTheirLifetime) {
    system.startLifetime = ParticleFloat::Constant(1.0f);
    system.Emit(4);
    system.Simulate(0.5f);
    ASSERT_EQ(system.particleCount(), 4);
    EXPECT_FLOAT_EQ(system.particles()[0].normalizedAge(), 0.5f);
    // The age reaches exactly 1 here, and that already counts as dead.
    system.Simulate(0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());

    system.startLifetime = ParticleFloat::Between(0.5f, 1.5f);
    system.Emit(50);
    system.Simulate(1.0f);
    // After 1 s the lifetimes between 0.5 and 1 have run out and the longer ones have not. At 1.5
    // s even the longest has ended.
    EXPECT_GT(system.particleCount(), 0);
    EXPECT_LT(system.particleCount(), 50);
    system.Simulate(0.5f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleEmissionTest, GravityPullsDownAtItsModifier) {
    system.gravityModifier = 0.5f;
    system.startSpeed = ParticleFloat::Constant(0);
    system.Emit(1);
    system.Simulate(1.0f);
    // Half the gravity for one second. For the position only the direction is checked.
    EXPECT_NEAR(system.particles()[0].velocity.y, -0.5f * ParticleSystem::kGravity, 1e-4f);
    EXPECT_LT(system.particles()[0].position.y, 0.0f);
}

}  // namespace
}  // namespace engine::anim
