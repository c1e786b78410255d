#pragma once

#include "game/obstacles/obstacle.h"

namespace game {

// A key of the chest game. It lies on the road only when chests are on, the level number is a
// multiple of the levels per key and the chest game is not ready yet.
class Key : public Obstacle {
public:
    template <class V>
    void Reflect(V& v) {
        Obstacle::Reflect(v);
    }

    float Radius() const override;
    void Apply() override;

    // Whether a key belongs on the given level.
    static bool IsShownOnLevel(int level, bool isChestsAvailable, int levelsToNewKey,
                               bool isChestGameAvailable);

protected:
    void Initiate() override;
};

}  // namespace game
