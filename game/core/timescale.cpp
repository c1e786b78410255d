/*
 * Each jump press swaps the world's time scale between timeScale and the one it replaced.
 */
#include "game/core/timescale.h"

#include "engine/core/input_buttons.h"
#include "engine/core/world.h"

namespace game {

void Timescale::Update() {
    if (!world().input().GetButtonDown(engine::buttons::kJump)) return;
    engine::Time& time = world().time();
    if (!_isTimeScaleApplied) {
        // Read at every switch-on, so a scale of 0.8 comes back as 0.8, not 1.
        _initialScale = time.timeScale();
        time.SetTimeScale(timeScale);
    } else {
        time.SetTimeScale(_initialScale);
    }
    _isTimeScaleApplied = !_isTimeScaleApplied;
}

}  // namespace game
