/*
 * Passes height and speedIncrease to the runner's Jump, unless the trampoline is inactive or no
 * runner exists.
 */
#include "game/obstacles/trampoline.h"

#include "game/road/road_runner.h"

namespace game {

void Trampoline::Apply() {
    if (!IsActive()) return;
    Obstacle::Apply();
    if (RoadRunner* runner = RoadRunner::Instance()) runner->Jump(height, speedIncrease);
}

}  // namespace game
