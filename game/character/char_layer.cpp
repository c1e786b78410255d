/*
 * Maps one layer amount onto staggered slot scales and passes effect amounts on to the layer's
 * controllers. The constructor fixes a scale range for each slot, and SetSlotsAmount later reads
 * the ranges by the same index, so both lists must keep their order and length.
 */
#include "game/character/char_layer.h"

#include "engine/core/random.h"
#include "game/character/amount_driven.h"
#include "game/character/char_layer_slot.h"
#include "game/elements/char_layer_preset.h"

namespace game {

// With a range of 0.2 to 0.6, an x of 0.3 gives 0.25; values outside give 0 or 1.
float LayerRangeFraction(float x, const engine::Vector2& range) {
    return engine::math::Clamp01((x - range.x) / (range.y - range.x));
}

CharLayer::CharLayer(const CharLayerPreset& preset,
                     std::vector<engine::Handle<CharLayerSlot>> layerSlots, engine::Random& random)
    : LayerType(preset.layerType),
      moveState(preset.moveState),
      slots(std::move(layerSlots)),
      amountCurve(preset.amountCurve),
      materialRange(preset.materialRange),
      slotsRange(preset.slotsRange),
      vfxRange(preset.vfxRange) {
    // A start of 8 gives three slots the ranges 0.8 to 0.9, 0.9 to 1.0 and 0.0 to 0.1. From the
    // eleventh slot on, the tenths repeat.
    const int start = random.Range(0, 10);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float tenth = static_cast<float>((start + static_cast<int>(i)) % 10) / 10.0f;
        _slotsScaleRange.emplace_back(tenth, tenth + 0.1f);
    }
}

void CharLayer::SetSlotsAmount(float amount) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (CharLayerSlot* slot = slots[i].Get()) {
            // An amount of 0.85 puts a slot with the range 0.8 to 0.9 at half size; lower tenths
            // are already full and higher ones still empty.
            slot->SetValue(LayerRangeFraction(amount, _slotsScaleRange[i]));
        }
    }
}

void CharLayer::AddParticleController(AmountDriven& controller) {
    _particlesControllers.emplace_back(controller);
}

void CharLayer::SetVfxAmount(float amount) const {
    for (const auto& controller : _particlesControllers) {
        if (controller) controller->SetAmount(amount);
    }
}

}  // namespace game
