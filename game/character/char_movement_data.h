#pragma once

namespace game {

// The movement half of a fighter's setup.
struct CharMovementData {
    float acceleration = 0;         // units per second per second towards the target speed
    float speed = 0;                // maximum forward speed, units per second
    float axisSpeed = 0;            // sideways units per second per unit of smoothed drag rate
    float controllerAxisSpeed = 0;  // pull back to the centre line while driven to a point
    float levelWidth = 0;           // full road width; the fighter keeps within half of it
    float startPosition = 0;        // road distance of the start
};

}  // namespace game
