/*
 * Turns the camera's distance into a set of visible levels and passes it to the Lods components
 * below. Initiate copies the levels and collects those components; until it succeeds, Update does
 * nothing. Each frame Evaluate works out the state from the distance alone, and UpdateLods
 * forwards it only if it differs from the one last applied.
 */
#include "game/look/lods_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/look/lods.h"

namespace game {

LodsController::LodState LodsController::Evaluate(const std::vector<LodStructure>& levels,
                                                  float d) {
    LodState state;
    Evaluate(levels, d, state);
    return state;
}

// Levels must be sorted by rising distance, because each one's upper bound is the distance of the
// entry after it.
void LodsController::Evaluate(const std::vector<LodStructure>& levels, float d, LodState& state) {
    const size_t n = levels.size();
    state.isObjectsActive.assign(n, false);
    state.isFaded.assign(n, false);
    state.fadeValue = 0;
    for (size_t i = 0; i < n; ++i) {
        const LodStructure& level = levels[i];
        const bool last = i + 1 == n;
        // The lower bound is exclusive and the upper inclusive, so neighbours without a fade do
        // not both show at their shared distance. The last level has no upper bound.
        const bool inRange =
            d > level.distance - level.fadeDistance && (last || d <= levels[i + 1].distance);
        if (!inRange) continue;
        state.isObjectsActive[i] = true;
        if (level.fadeDistance > 0 && level.distance - level.fadeDistance < d &&
            d <= level.distance) {
            state.isFaded[i] = true;
            // With levels at 0 and 20, the second fading over 5, a distance of 16 gives (16 - 15)
            // / 5 = 0.2. The first level reaches the same 0.2 through the next-level branch, so
            // both share one fadeValue.
            state.fadeValue = (d - (level.distance - level.fadeDistance)) / level.fadeDistance;
            continue;
        }
        // Fading out only inside the next level's band: below it this level shows whole.
        if (!last) {
            const LodStructure& next = levels[i + 1];
            if (next.fadeDistance > 0 && d > next.distance - next.fadeDistance &&
                d <= next.distance) {
                state.isFaded[i] = true;
                state.fadeValue = (d - (next.distance - next.fadeDistance)) / next.fadeDistance;
                continue;
            }
        }
        state.fadeValue = 0;
    }
}

void LodsController::Awake() {
    if (initiateOnAwake) Initiate();
}

void LodsController::Initiate() {
    if (lods.size() <= 1) return;
    // Copied once: later edits to lods have no effect on a controller that already holds its
    // levels.
    if (_lodsData.empty()) _lodsData = lods;
    InitiateComponent();
}

void LodsController::InitiateComponent() {
    std::vector<bool> isUseFade;
    for (const LodStructure& level : _lodsData) isUseFade.push_back(level.fadeDistance > 0);
    _lodsComponents = gameObject().GetComponentsInChildren<Lods>(true);
    if (_lodsComponents.empty()) return;
    for (Lods* component : _lodsComponents) component->Initiate(isUseFade);
    // Forces the next UpdateLods through even if its state equals the last one, since newly found
    // components have received nothing yet.
    _isApplied = false;
    _isInitiated = true;
}

void LodsController::Update() {
    if (!_isInitiated) return;
    const engine::render::Camera* camera = engine::render::Camera::main(world());
    if (camera == nullptr) return;
    // Measured from the controller's own position, so all the Lods below switch together.
    UpdateLods(engine::math::Distance(transform().position(), camera->transform().position()));
}

void LodsController::UpdateLods(float cameraDistance) {
    Evaluate(_lodsData, cameraDistance, _state);
    if (_isApplied && _state == _appliedState) return;
    for (Lods* component : _lodsComponents) {
        component->UpdateLods(_state.isObjectsActive, _state.isFaded, _state.fadeValue);
    }
    _appliedState = _state;
    _isApplied = true;
}

}  // namespace game
