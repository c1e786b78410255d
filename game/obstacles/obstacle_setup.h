#pragma once

#include "engine/assets/addressables.h"
#include "game/obstacles/e_obstacle.h"

namespace game {

// The design data of one obstacle kind: its template (whose root carries the Obstacle), its
// speed along the road once it moves (world units per second, may be negative) and the seconds
// between its start signal and its motion. Kinds with numbers of their own load as the
// subtypes below.
struct ObstacleSetup {
    EObstacle obstacle = EObstacle::None;
    engine::assets::TemplateRef obstacleAsset;
    float speed = 0;
    float delay = 0;

    virtual ~ObstacleSetup() = default;

    template <class V>
    void Reflect(V& v) {
        v("obstacle", obstacle);
        v("obstacleAsset", obstacleAsset);
        v("speed", speed);
        v("delay", delay);
    }
};

struct BarrelSetup : ObstacleSetup {
    float damageAmount = 0;
    float rotationSpeed = 1;  // seconds per full roll

    template <class V>
    void Reflect(V& v) {
        ObstacleSetup::Reflect(v);
        v("damageAmount", damageAmount);
        v("rotationSpeed", rotationSpeed);
    }
};

struct RocketSetup : ObstacleSetup {
    float flyingHeight = 0;
    float damageAmount = 0;

    template <class V>
    void Reflect(V& v) {
        ObstacleSetup::Reflect(v);
        v("flyingHeight", flyingHeight);
        v("damageAmount", damageAmount);
    }
};

struct RouletteSetup : ObstacleSetup {
    float rotationSpeed = 1;  // seconds per full turn

    template <class V>
    void Reflect(V& v) {
        ObstacleSetup::Reflect(v);
        v("rotationSpeed", rotationSpeed);
    }
};

struct TrampolineSetup : ObstacleSetup {};

}  // namespace game
