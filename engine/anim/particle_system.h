#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/particle.h"
#include "engine/anim/particle_options.h"
#include "engine/anim/particle_value.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"

namespace engine::anim {

// Emits and moves particles, drawn later by the renderer as camera-facing quads.
//
// Playing runs a cycle of `duration` seconds of game time in which particles are emitted at
// `rateOverTime` per second and by `bursts`; a looping system starts the next cycle at once, a
// one-shot one stops emitting. Every particle lives out its own lifetime, pulled by gravity,
// also after emission stopped. The particles live in a fixed pool of `maxParticles`; what
// would exceed it is not emitted.
//
// Random start values come from the system's own seeded sequence: the fixed `randomSeed`
// (each Play from stopped starts it again, so a replay looks the same), or with
// `useAutoRandomSeed` a seed drawn from the world's random numbers, which the world's seed
// makes reproducible.
class ParticleSystem : public Component {
public:
    static constexpr float kGravity = 9.81f;

    // --- Design time ---
    float duration = 5.0f;
    bool looping = true;
    // Plays at the first frame after the object becomes active, unless told otherwise first.
    bool playOnAwake = true;
    ParticleFloat startLifetime = ParticleFloat::Constant(5.0f);
    ParticleFloat startSpeed = ParticleFloat::Constant(5.0f);
    ParticleFloat startSize = ParticleFloat::Constant(1.0f);
    ParticleColor startColor = ParticleColor::Constant(Color{});
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // degrees
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    template <class V>
    void Reflect(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("simulationSpace", simulationSpace);
        v("maxParticles", maxParticles);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("shape", shape);
        v("shapeRadius", shapeRadius);
        v("shapeAngle", shapeAngle);
        v("useAutoRandomSeed", useAutoRandomSeed);
        v("randomSeed", randomSeed);
    }

    // --- Run time: effects driven by an amount scale these ---
    float rateOverTimeMultiplier = 1.0f;
    float startSizeMultiplier = 1.0f;

    // Starts a cycle from time 0 unless this system is emitting already (then nothing
    // changes); live particles stay. With children, every system below does the same.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every particle; emission goes on.
    void Clear(bool withChildren = true);
    // No particles and a fresh cycle from time 0: what a pooled effect needs on each use.
    void Restart(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Advances this system by seconds of game time (every frame does, by the frame's delta).
    void Simulate(float seconds);

    // Emitting, or a one-shot cycle whose particles still live.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Emitting or holding particles, here or (with children) anywhere below.
    bool IsAlive(bool withChildren = true) const;

    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    Transform* customSimulationSpace() const;
    void SetCustomSimulationSpace(Transform* space);
    // From the space particles live in to the world: the object's placement for Local, the
    // custom transform's for Custom (the object's when it is gone), none for World.
    Matrix4 simulationToWorld() const;
    Vector3 WorldPosition(const Particle& particle) const;

protected:
    void OnEnable() override { enablePending_ = true; }
    void OnDisable() override;
    void Update() override;

private:
    template <class Step>
    void ForEachSystem(bool withChildren, Step step);
    void BeginCycle();
    void SeedIfNeeded();
    // Emits what rate and bursts give between two times of the same cycle, [from, to).
    void EmitBetween(float from, float to);
    void AdvanceEmission(float seconds);
    void AgeParticles(float seconds);
    Particle Spawn();

    std::vector<Particle> particles_;
    Random random_;
    ObjectHandle customSpace_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;  // fractions of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    bool enablePending_ = false;
};

}  // namespace engine::anim
