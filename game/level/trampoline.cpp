/*
 * Runs the base obstacle's effect and then makes the runner jump, only while active.
 */
#include "game/level/trampoline.h"

#include "game/level/road_ports.h"

namespace game {

void Trampoline::Apply() {
    if (!IsActive()) return;
    Obstacle::Apply();
    if (RoadRunner* runner = CurrentRoadRunner()) runner->Jump(height, speedIncrease);
}

}  // namespace game
