/*
 * Checks that random particles can be reproduced. A helper plays a system for one second in a
 * world of its own and flattens its particles into a list of floats, so two runs can be compared
 * as a whole. With automatic seeding the world's seed decides the outcome; with a fixed seed the
 * system's own number does, whatever the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"

namespace engine::anim {
namespace {

struct Snapshot {
    // Compared exactly and in order, with no tolerance: the same seed has to give the same bits.
    std::vector<float> values;
    bool operator==(const Snapshot&) const = default;
};

// Particles of a system with every start value random, after a second of play.
Snapshot ParticlesAfterASecond(std::uint64_t worldSeed, bool autoSeed,
                               std::uint32_t fixedSeed = 0) {
    World world{WorldSettings{.seed = worldSeed}};
    auto& system = world.CreateObject("Dust").AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.useAutoRandomSeed = autoSeed;
    system.randomSeed = fixedSeed;
    system.rateOverTime = 20;
    // Longer than the second that is played, so no particle dies before the snapshot is taken.
    system.startLifetime = ParticleFloat::Between(2, 3);
    system.startSpeed = ParticleFloat::Between(1, 4);
    system.startSize = ParticleFloat::Between(0.1f, 0.4f);
    system.startColor = ParticleColor::Between(Color{1, 1, 0, 1}, Color{1, 0, 0, 1});
    system.shape = ParticleShape::Sphere;
    system.Play();
    for (int frame = 0; frame < 60; ++frame) system.Simulate(1.0f / 60.0f);
    Snapshot snapshot;
    for (const Particle& p : system.particles()) {
        // Green stands for the colour because it is the only channel that differs between the two
        // ends of the range.
        snapshot.values.insert(snapshot.values.end(), {p.position.x, p.position.y, p.position.z,
                                                       p.size, p.color.g, p.remainingLifetime});
    }
    return snapshot;
}

TEST(ParticleSeedTest, TheWorldsSeedMakesAutoSeededSystemsReproducible) {
    const Snapshot first = ParticlesAfterASecond(42, true);
    // Two empty snapshots would be equal and prove nothing.
    ASSERT_FALSE(first.values.empty());
    EXPECT_EQ(ParticlesAfterASecond(42, true), first);
    EXPECT_NE(ParticlesAfterASecond(43, true), first);
}

TEST(ParticleSeedTest, AFixedSeedGivesTheSameParticlesInAnyWorld) {
    EXPECT_EQ(ParticlesAfterASecond(1, false, 77), ParticlesAfterASecond(2, false, 77));
    EXPECT_NE(ParticlesAfterASecond(1, false, 77), ParticlesAfterASecond(1, false, 78));
}

TEST(ParticleSeedTest, AFixedSeedReplaysTheSameAfterStop) {
    World world;
    auto& system = world.CreateObject("Hit").AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.useAutoRandomSeed = false;
    system.randomSeed = 9;
    system.rateOverTime = 0;
    system.bursts = {{.time = 0, .count = 5}};
    system.shape = ParticleShape::Sphere;
    system.Play();
    system.Simulate(0.1f);
    // A copy, since the system's own particles are removed by the Stop below.
    const std::vector<Particle> first = system.particles();
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // Playing again starts the random sequence from the fixed seed, not from where the first run
    // left it.
    system.Play();
    system.Simulate(0.1f);
    // Has to hold before the loop, which uses the same index in both lists.
    ASSERT_EQ(system.particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(system.particles()[i].position, first[i].position);
    }
}

}  // namespace
}  // namespace engine::anim
