#pragma once

#include "game/road/trigger.h"

namespace game {

// An element pick-up on the road. Reaching it hands its point index to the player's element
// layers, which decide from the level's generated elements whether it fills or drains them.
class Element : public Trigger {
public:
    int amountReceived = 10;

    template <class V>
    void Reflect(V& v) {
        Trigger::Reflect(v);
        v("amountReceived", amountReceived);
    }

    // Set by the spawner that made the pick-up.
    void Initiate(int newElementIndex) { elementIndex = newElementIndex; }
    int ElementIndex() const { return elementIndex; }

    // The remote pick-up radius, the same for every element.
    float Radius() const override;
    void Apply() override;

protected:
    using Trigger::Initiate;

private:
    int elementIndex = 0;
};

}  // namespace game
