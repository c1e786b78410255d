/*
 * Drives fire materials and effects from one amount. Awake gathers the materials and the effects'
 * controllers once, SetAmount only stores a value, and Update passes it through the curve and
 * writes the result to everything gathered. Several calls of SetAmount between two updates
 * therefore cost one write, with the last value.
 */
#include "game/character/char_flame_controller.h"

#include "engine/core/game_object.h"
#include "game/character/char_layer.h"
#include "game/character/layer_pattern.h"

namespace game {

void CharFlameController::Awake() {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials()) {
            if (material) _materials.push_back(material);
        }
    }
    for (const auto& vfx : vfxs) {
        if (!vfx) continue;
        for (AmountDriven* controller : vfx->GetComponentsInChildren<AmountDriven>(true)) {
            // Leaving itself out matters: Update would otherwise feed the curve's result back into
            // its own amount and bend it again in the next frame.
            if (controller != this) _vfxControllers.emplace_back(controller);
        }
    }
}

// Materials and objects are written only when the amount moved: a full or empty layer holds
// still for most of a run.
void CharFlameController::Update() {
    // _currentAmount starts at -1, so an amount of 0 is still written on the first update.
    if (engine::math::Approximately(amount, _currentAmount)) return;
    _currentAmount = amount;
    const float shown = amountCurve.Evaluate(amount);
    // The stone colour follows the curve's result, not the raw amount. With a stoneColorRange of
    // 0.2 to 0.6, a shown value of 0.4 lies halfway between the two colours.
    const engine::Color stone = engine::math::Lerp(minStoneColor, maxStoneColor,
                                                   LayerRangeFraction(shown, stoneColorRange));
    static const engine::render::PropertyId kStoneColor{"_StoneCol02"};
    for (const auto& material : _materials) {
        material->SetFloat(layer_pattern::LayerLightAmount[0], shown);
        material->SetColor(kStoneColor, stone);
    }
    for (const auto& controller : _vfxControllers) {
        if (controller) controller->SetAmount(shown);
    }
}

void CharFlameController::SetCustomSpaceRoot(engine::Transform& rootTransform) {
    // The list is filled in Awake; a call before that reaches no effect.
    for (const auto& controller : _vfxControllers) {
        if (controller) controller->SetCustomSpaceRoot(rootTransform);
    }
}

void CharFlameController::SetFireVfxEnable(bool isEnabled) {
    for (const auto& vfx : vfxs) {
        if (vfx) vfx->SetActive(isEnabled);
    }
}

}  // namespace game
