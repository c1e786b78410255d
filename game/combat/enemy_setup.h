/*
 * Holds the numbers of a road enemy's knock and the random draw that turns two directions and a
 * speed into a launch velocity. Enemy keeps its own copy, so the defaults below are what it plays
 * with when no asset is set or loading fails.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/math/math.h"

namespace game {

// How a road enemy flies off when the runner knocks it away, and what it pays.
struct EnemySetup {
    int cost = 2;
    float adrenalin = 2;
    float deathDelay = 2;
    // Share of the runner's speed added to the throw along the road: at speed 6, the default adds
    // 3.
    float characterSpeedInherit = 0.5f;
    // Measured from the enemy to either side, so 0.5 makes a middle band 1.0 wide in total.
    float middleFieldSize = 0.5f;
    float middleVelocity = 2;
    engine::Vector3 middleMinBumpDirection{0.0f};
    engine::Vector3 middleMaxBumpDirection{0.0f};
    float sideVelocity = 2;
    engine::Vector3 sideMinBumpDirection{0.0f};
    engine::Vector3 sideMaxBumpDirection{0.0f};

    int Cost() const { return cost; }
    float Adrenalin() const { return adrenalin; }
    float DeathDelay() const { return deathDelay; }
    float CharacterSpeedInherit() const { return characterSpeedInherit; }
    float MiddleFieldSize() const { return middleFieldSize; }
    // A direction drawn between the minimum and the maximum, normalised, at the hit's speed.
    engine::Vector3 MiddleVelocity(engine::Random& random) const {
        return Bump(middleMinBumpDirection, middleMaxBumpDirection, middleVelocity, random);
    }
    engine::Vector3 SideVelocity(engine::Random& random) const {
        return Bump(sideMinBumpDirection, sideMaxBumpDirection, sideVelocity, random);
    }

    template <class V>
    void Reflect(V& v) {
        v("cost", cost);
        v("adrenalin", adrenalin);
        v("deathDelay", deathDelay);
        v("characterSpeedInherit", characterSpeedInherit);
        v("middleFieldSize", middleFieldSize);
        v("middleVelocity", middleVelocity);
        v("middleMinBumpDirection", middleMinBumpDirection);
        v("middleMaxBumpDirection", middleMaxBumpDirection);
        v("sideVelocity", sideVelocity);
        v("sideMinBumpDirection", sideMinBumpDirection);
        v("sideMaxBumpDirection", sideMaxBumpDirection);
    }

private:
    static engine::Vector3 Bump(const engine::Vector3& min, const engine::Vector3& max, float speed,
                                engine::Random& random) {
        // One random number serves all three axes, so the draw lies on the straight line between
        // the two directions. Halfway from (0, 1, 0) to (1, 1, 0) is (0.5, 1, 0), which at speed 2
        // becomes about (0.89, 1.79, 0).
        const engine::Vector3 direction = engine::math::Lerp(min, max, random.Value());
        return engine::math::Normalized(direction) * speed;
    }
};

}  // namespace game
