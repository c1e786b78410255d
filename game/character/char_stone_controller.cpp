#include "game/character/char_stone_controller.h"

#include "engine/core/game_object.h"
#include "game/character/char_layer.h"

namespace game {

void CharStoneController::Awake() {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials()) {
            if (material) _materials.push_back(material);
        }
    }
}

// Materials and objects are written only when the amount moved: a full or empty layer holds
// still for most of a run.
void CharStoneController::Update() {
    if (engine::math::Approximately(amount, _currentAmount)) return;
    _currentAmount = amount;
    const float shown = amountCurve.Evaluate(amount);
    const float pattern = LayerRangeFraction(shown, range);
    // Named once: a name this long would be copied to the heap on every change.
    static const engine::render::PropertyId kLitAmount{"_LayerLit_Amount_01"};
    for (const auto& material : _materials) material->SetFloat(kLitAmount, pattern);
    for (const StoneObject& stone : objects) {
        if (stone.object) {
            stone.object->transform().SetLocalScale(
                engine::Vector3(LayerRangeFraction(shown, stone.range)));
        }
    }
}

}  // namespace game
