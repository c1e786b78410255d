#pragma once

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"

namespace engine::anim::testing {

// One particle system that plays only when told, whose particles outlive the test unless it
// sets a lifetime, and which emits nothing by itself until given a rate or bursts.
class ParticleFixture : public ::testing::Test {
protected:
    static ParticleSystem& AddSystem(GameObject& object) {
        auto& added = object.AddComponent<ParticleSystem>();
        added.playOnAwake = false;
        added.rateOverTime = 0.0f;
        added.startLifetime = ParticleFloat::Constant(100.0f);
        return added;
    }

    // Steps of a quarter second add up exactly, so cycle ends fall where the test says.
    static void Advance(ParticleSystem& target, float seconds, float step = 0.25f) {
        for (float done = 0.0f; done < seconds; done += step) target.Simulate(step);
    }

    World world{WorldSettings{.seed = 5}};
    GameObject& object = world.CreateObject("Sparks");
    ParticleSystem& system = AddSystem(object);
};

}  // namespace engine::anim::testing
