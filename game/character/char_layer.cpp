#include "game/character/char_layer.h"

#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "game/character/char_layer_preset.h"
#include "game/character/char_layer_slot.h"

namespace game {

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
    const int start = random.Range(0, 10);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float tenth = static_cast<float>((start + static_cast<int>(i)) % 10) / 10.0f;
        _slotsScaleRange.emplace_back(tenth, tenth + 0.1f);
    }
}

void CharLayer::SetSlotsAmount(float amount) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (CharLayerSlot* slot = slots[i].Get()) {
            slot->SetValue(LayerRangeFraction(amount, _slotsScaleRange[i]));
        }
    }
}

void CharLayer::AddParticleController(engine::anim::ParticleSystem& system) {
    _particlesControllers.emplace_back(system);
    _baseRates.push_back(system.rateOverTime);
}

void CharLayer::SetVfxAmount(float amount) {
    for (std::size_t i = 0; i < _particlesControllers.size(); ++i) {
        engine::anim::ParticleSystem* system = _particlesControllers[i].Get();
        if (!system) continue;
        system->rateOverTime = _baseRates[i] * amount;
        if (engine::math::Approximately(amount, 0.0f)) {
            if (system->isEmitting()) system->Stop();
        } else if (!system->isPlaying()) {
            system->Play();
        }
    }
}

}  // namespace game
