#pragma once

#include <vector>

namespace engine::anim {

// Particles all at once, at a time from the start of each cycle of the system's duration;
// with several cycles, again every interval seconds.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("count", count);
        v("cycles", cycles);
        v("interval", interval);
    }
};

// Where particles are born and which way they fly, in the system's own space.
enum class ParticleShape {
    Sphere,  // anywhere inside the radius, flying out from the centre
    Cone,    // on a disc of the radius facing forward (+z), flying forward, spread by the angle
};

enum class ParticleSimulationSpace {
    Local,   // particles move with the system's object
    World,   // particles stay where they were born
    Custom,  // particles move with another transform (for example a fighter's root)
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

}  // namespace engine::anim
