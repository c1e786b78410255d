/*
 * Checks the playback states of a particle system: emitting, playing, stopped and alive, which do
 * not change together. Tests set up a system, call Play and move it on in quarter-second steps;
 * one lets the world step it instead. The fixture's particles live for 100 s, so bursts from
 * earlier cycles stay in the count unless they are cleared or a test shortens the lifetime. Play,
 * Stop, Clear and IsAlive include child systems by default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/particle_system.h"
#include "particle_fixture.h"

namespace engine::anim {
namespace {

using ParticlePlaybackTest = testing::ParticleFixture;

TEST_F(ParticlePlaybackTest, OneShotStopsEmittingAfterItsDurationAndEndsWithItsParticles) {
    system.looping = false;
    system.duration = 1.0f;
    system.rateOverTime = 8;
    system.startLifetime = ParticleFloat::Constant(0.5f);
    system.Play();
    Advance(system, 1.0f);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());  // its last particles still fly
    EXPECT_GT(system.particleCount(), 0);
    // The last particles live half a second, so by now all are gone and the system has stopped
    // without a call to Stop.
    Advance(system, 0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isStopped());
    // Two more durations pass to show that a finished one-shot does not start again.
    Advance(system, 2.0f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticlePlaybackTest, AClearedOneShotStopsPlayingAtTheNextStep) {
    system.looping = false;
    system.duration = 0.5f;
    system.bursts = {{.time = 0, .count = 3}};
    system.Play();
    Advance(system, 0.5f);
    ASSERT_TRUE(system.isPlaying());
    system.Clear();
    // Clear only removes the particles. The system notices that nothing is left to wait for when
    // it is next stepped.
    system.Simulate(0.25f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticlePlaybackTest, LoopingStartsEveryCycleAgainWithItsBursts) {
    system.duration = 1.0f;
    system.bursts = {{.time = 0, .count = 2}};
    system.Play();
    Advance(system, 3.0f);
    EXPECT_TRUE(system.isEmitting());
    // Three cycles of 2 particles. The time has just wrapped to 0, but the burst of the fourth
    // cycle comes with the next step, which makes 8.
    EXPECT_EQ(system.particleCount(), 6);
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
    Advance(system, 0.25f);
    EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(ParticlePlaybackTest, PlayWhileEmittingChangesNothingAndRestartBeginsAfresh) {
    system.looping = false;
    system.duration = 2.0f;
    system.bursts = {{.time = 0, .count = 3}};
    system.Play();
    Advance(system, 0.5f);
    // A Play that began afresh here would fire the burst again, giving 6 particles, and set the
    // time back, leaving 0.5 instead of 1.
    system.Play();
    Advance(system, 0.5f);
    EXPECT_EQ(system.particleCount(), 3);
    EXPECT_FLOAT_EQ(system.time(), 1.0f);

    system.Restart();  // a pooled hit effect used again
    EXPECT_EQ(system.particleCount(), 0);
    Advance(system, 0.25f);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticlePlaybackTest, PlayAfterAOneShotEndedStartsANewCycle) {
    system.looping = false;
    system.duration = 0.5f;
    system.bursts = {{.time = 0, .count = 3}};
    system.Play();
    Advance(system, 1.0f);
    ASSERT_FALSE(system.isEmitting());
    // Unlike Restart, Play keeps the particles that still fly, so the new burst adds 3 to the old
    // 3.
    system.Play();
    Advance(system, 0.25f);
    EXPECT_EQ(system.particleCount(), 6);
}

TEST_F(ParticlePlaybackTest, StopEndsEmissionAndOptionallyTheParticles) {
    system.rateOverTime = 8;
    system.Play();
    Advance(system, 1.0f);
    system.Stop();
    // After an explicit Stop the system no longer counts as playing even though its particles fly
    // on, unlike a one-shot that has run out its duration.
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    const int left = system.particleCount();
    Advance(system, 1.0f);
    EXPECT_EQ(system.particleCount(), left);

    system.Play();
    // The first argument includes the children; the second removes the living particles at once.
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system.isStopped());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticlePlaybackTest, ChildrenPlayStopAndClearWithTheirParent) {
    GameObject& trail = world.CreateObject("Trail", &object.transform());
    ParticleSystem& child = AddSystem(trail);
    child.bursts = {{.time = 0, .count = 2}};
    system.Play();
    EXPECT_TRUE(child.isPlaying());
    // One step fires the child's burst, so that the child has particles while the parent has none.
    child.Simulate(0.25f);
    system.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(system.IsAlive(false));
    EXPECT_TRUE(system.IsAlive());  // the child still emits and holds particles
    // Clearing the parent empties the child too but leaves it playing, which is why a Stop has to
    // follow before nothing is alive.
    system.Clear();
    EXPECT_EQ(child.particleCount(), 0);
    system.Stop();
    EXPECT_FALSE(child.isPlaying());
    EXPECT_FALSE(system.IsAlive());
    system.Play(false);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticlePlaybackTest, PlayOnAwakeStartsWithTheFirstFrameAndDeactivationClears) {
    system.bursts = {{.time = 0, .count = 4}};
    // Set after the component was added and still in time, because the flag is read when the first
    // frame runs. The second system has the same burst, so only this flag tells them apart.
    system.playOnAwake = true;
    GameObject& quiet = world.CreateObject("Quiet");
    ParticleSystem& idle = AddSystem(quiet);
    idle.bursts = system.bursts;

    world.Step(0.25f);
    EXPECT_EQ(system.particleCount(), 4);
    EXPECT_EQ(idle.particleCount(), 0);

    object.SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    // Switching the object on again counts as a new start: the burst fires once more, giving 4 and
    // not 8.
    object.SetActive(true);
    world.Step(0.25f);
    EXPECT_EQ(system.particleCount(), 4);
}

TEST_F(ParticlePlaybackTest, SimulationSpaceDecidesWhoseMovesParticlesFollow) {
    GameObject& fighter = world.CreateObject("Fighter");
    struct Case {
        ParticleSimulationSpace space;
        Vector3 expected;  // after the emitter moved 10 along x and the fighter 5 along z
    };
    for (const Case& c : {Case{ParticleSimulationSpace::Local, {10, 0, 0}},
                          Case{ParticleSimulationSpace::World, {0, 0, 0}},
                          Case{ParticleSimulationSpace::Custom, {0, 0, 5}}}) {
        object.transform().SetPosition({0, 0, 0});
        fighter.transform().SetPosition({0, 0, 0});
        // Leaves the new particle as the only one, so index 0 below is sure to be it.
        system.Clear();
        system.simulationSpace = c.space;
        // Set in all three cases, to show that the fighter's move matters only when the space is
        // Custom.
        system.SetCustomSimulationSpace(&fighter.transform());
        // With no speed and no radius the particle starts at the emitter's origin and stays put in
        // its space, so any shift seen below comes from the moved objects.
        system.startSpeed = ParticleFloat::Constant(0);
        system.shapeRadius = 0;
        system.Emit(1);
        object.transform().SetPosition({10, 0, 0});
        fighter.transform().SetPosition({0, 0, 5});
        const Vector3 seen = system.WorldPosition(system.particles()[0]);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(seen[axis], c.expected[axis], 1e-5f) << static_cast<int>(c.space);
        }
    }
}

}  // namespace
}  // namespace engine::anim
