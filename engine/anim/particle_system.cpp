/*
 * Runs particle emission, ageing and movement for one system, with calls that can reach the
 * systems below it. Update starts a pending play and hands the frame's delta to Simulate, which
 * ages live particles and then lets AdvanceEmission walk the cycle, cutting the step at cycle
 * ends. EmitBetween turns a stretch of time into counts, and Emit fills the pool through Spawn.
 * BeginCycle resets the clock and the emission carry, while playing_, emitting_ and enablePending_
 * record which stage the system is in.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::anim {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// A cycle shorter than this would make a long frame loop over thousands of cycles.
constexpr float kShortestCycle = 0.05f;

// Taking z evenly from -1 to 1 spreads directions evenly over the sphere. The ring's radius
// follows from z, 0.8 for z = 0.6, and the max keeps rounding from giving the root a negative
// number.
Vector3 RandomDirection(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Value() * kTau;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace

template <class Step>
void ParticleSystem::ForEachSystem(bool withChildren, Step step) {
    step(*this);
    if (!withChildren) return;
    gameObject().ForEachComponentInChildren<ParticleSystem>([&](ParticleSystem& child) {
        if (&child != this) step(child);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.enablePending_ = false;
        // Tests emission, not playing_, so a one-shot system whose last particles are still flying
        // starts a new cycle.
        if (!system.emitting_) system.BeginCycle();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.enablePending_ = false;
        system.playing_ = false;
        system.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Restart(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.enablePending_ = false;
        system.particles_.clear();
        system.BeginCycle();
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    gameObject().ForEachComponentInChildren<ParticleSystem>([&](const ParticleSystem& child) {
        alive = alive || (&child != this && child.IsAlive(false));
    });
    return alive;
}

void ParticleSystem::BeginCycle() {
    // A fixed seed is set anew here, so the same settings replay the same values. With an
    // automatic seed the sequence runs on from play to play. A loop wrapping round in
    // AdvanceEmission does not come through here and draws on from where it was.
    if (useAutoRandomSeed) {
        SeedIfNeeded();
    } else {
        random_.Seed(randomSeed);
        seeded_ = true;
    }
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::SeedIfNeeded() {
    if (seeded_) return;
    random_.Seed(useAutoRandomSeed ? world().random().NextUInt() : randomSeed);
    seeded_ = true;
}

void ParticleSystem::Emit(int count) {
    SeedIfNeeded();
    if (particles_.capacity() < static_cast<std::size_t>(std::max(0, maxParticles))) {
        particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    }
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        particles_.push_back(Spawn());
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds > 0.0f) {
        // Ageing comes before emission, so particles born in this step keep their full lifetime
        // and start position until the next one.
        AgeParticles(seconds);
        if (emitting_) AdvanceEmission(seconds);
    }
    // A one-shot cycle plays until its last particle is gone, however it went.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float cycle = std::max(duration, kShortestCycle);
    float left = seconds;
    while (emitting_ && left > 0.0f) {
        const float end = time_ + left;
        if (end < cycle) {
            EmitBetween(time_, end);
            time_ = end;
            return;
        }
        // With a 5 second loop at 4.9, a step of 0.3 emits for 4.9 to 5, wraps to 0 and emits for
        // the remaining 0.2.
        EmitBetween(time_, cycle);
        left = end - cycle;
        if (looping) {
            time_ = 0.0f;
        } else {
            time_ = cycle;
            emitting_ = false;
        }
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    // At 10 per second and frames of 0.016 seconds, the carry grows by 0.16; the seventh frame
    // reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += (to - from) * rateOverTime * rateOverTimeMultiplier;
    const int fromRate = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(fromRate);
    Emit(fromRate);
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The end is left out, so a burst on the border of two steps fires once, and one at
            // time 0 fires as a cycle starts.
            if (at >= from && at < to) Emit(burst.count);
        }
    }
}

void ParticleSystem::AgeParticles(float seconds) {
    // Most systems wait for their next burst with nothing alive: no placement to read then.
    if (particles_.empty()) return;
    Vector3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    if (simulationSpace != ParticleSimulationSpace::World) {
        const Transform* space = customSimulationSpace();
        if (simulationSpace == ParticleSimulationSpace::Local || space == nullptr) {
            space = &transform();
        }
        // Velocities live in the simulation space, so world-down gravity is turned into it and
        // still pulls down when that space is rotated.
        gravity = glm::inverse(space->rotation()) * gravity;
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.remainingLifetime -= seconds;
        if (particle.remainingLifetime <= 0.0f) {
            // The last particle fills the gap and i stays put, because the moved one has yet to be
            // aged. This does not keep the order.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

Particle ParticleSystem::Spawn() {
    Particle particle;
    particle.startLifetime = startLifetime.Evaluate(random_);
    particle.remainingLifetime = particle.startLifetime;
    const float speed = startSpeed.Evaluate(random_);
    particle.size = startSize.Evaluate(random_) * startSizeMultiplier;
    particle.color = startColor.Evaluate(random_);

    Vector3 position{0.0f};
    Vector3 direction{0, 0, 1};
    if (shape == ParticleShape::Sphere) {
        direction = RandomDirection(random_);
        // The cube root evens out the volume: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the sphere.
        position = direction * shapeRadius * std::cbrt(random_.Value());
    } else {
        const float angle = random_.Value() * kTau;
        const float spread = std::sqrt(random_.Value());  // even over the disc's area
        const Vector3 outward{std::cos(angle), std::sin(angle), 0.0f};
        position = outward * spread * shapeRadius;
        // The tilt grows with distance from the centre: at 25 degrees, a particle halfway out
        // leans 12.5 and one on the rim the full 25.
        const float tilt = glm::radians(shapeAngle) * spread;
        direction = Vector3{0, 0, 1} * std::cos(tilt) + outward * std::sin(tilt);
    }

    if (simulationSpace == ParticleSimulationSpace::Local) {
        particle.position = position;
        particle.velocity = direction * speed;
        return particle;
    }
    const Vector3 worldPosition = transform().TransformPoint(position);
    // Rotation alone is applied, so the direction keeps its length and the object's scale leaves
    // the speed as it was.
    const Vector3 worldDirection = transform().rotation() * direction;
    const Transform* custom = customSimulationSpace();
    if (simulationSpace == ParticleSimulationSpace::Custom && custom != nullptr) {
        particle.position = custom->InverseTransformPoint(worldPosition);
        particle.velocity = glm::inverse(custom->rotation()) * worldDirection * speed;
    } else if (simulationSpace == ParticleSimulationSpace::Custom) {
        particle.position = position;  // no custom space: like Local
        particle.velocity = direction * speed;
    } else {
        particle.position = worldPosition;
        particle.velocity = worldDirection * speed;
    }
    return particle;
}

Transform* ParticleSystem::customSimulationSpace() const {
    GameObject* space = customSpace_.Get();
    return space ? &space->transform() : nullptr;
}

void ParticleSystem::SetCustomSimulationSpace(Transform* space) {
    customSpace_ = space ? ObjectHandle(&space->gameObject()) : ObjectHandle();
}

Matrix4 ParticleSystem::simulationToWorld() const {
    switch (simulationSpace) {
        case ParticleSimulationSpace::World: return Matrix4(1.0f);
        case ParticleSimulationSpace::Custom:
            if (const Transform* space = customSimulationSpace())
                return space->localToWorldMatrix();
            return transform().localToWorldMatrix();
        case ParticleSimulationSpace::Local: break;
    }
    return transform().localToWorldMatrix();
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return Vector3(simulationToWorld() * Vector4(particle.position, 1.0f));
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (enablePending_) {
        enablePending_ = false;
        // Starting here rather than in OnEnable leaves time for a Play, Stop or Restart call,
        // which clears the flag and so decides instead. Children are left out because they each
        // handle their own flag.
        if (playOnAwake) Play(false);
    }
    Simulate(world().time().deltaTime());
}

}  // namespace engine::anim
