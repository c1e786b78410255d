#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_layer_type.h"
#include "game/elements/char_layer_curve.h"

namespace engine {
class Random;
}
namespace engine::render {
class Material;
}

namespace game {

class AmountDriven;
class CharLayerSlot;
struct CharLayerPreset;

// R(x, range): where x lies in the range, clamped to [0, 1].
float LayerRangeFraction(float x, const engine::Vector2& range);

// One element layer built on a skin: its preset's numbers, the skin's slots it fills and the
// material of their objects.
class CharLayer {
public:
    // Each slot shows its objects over one tenth of the slots amount, the tenths dealt out in
    // order from a random start, so the objects pop up one after another.
    CharLayer(const CharLayerPreset& preset, std::vector<engine::Handle<CharLayerSlot>> slots,
              engine::Random& random);

    ELayerType LayerType;
    ECharMoveState moveState;
    std::vector<engine::Handle<CharLayerSlot>> slots;
    CharLayerCurve amountCurve;
    engine::Vector2 materialRange;
    engine::Vector2 slotsRange;
    engine::Vector2 vfxRange;
    int materialIndex = 0;  // 0 or 1 among the layers of its type
    std::shared_ptr<engine::render::Material> slotsMaterial;

    // Takes an effect of the layer's slots.
    void AddParticleController(AmountDriven& controller);
    const std::vector<engine::Handle<AmountDriven>>& particlesControllers() const {
        return _particlesControllers;
    }
    const std::vector<engine::Vector2>& SlotsScaleRange() const { return _slotsScaleRange; }
    void SetSlotsAmount(float amount) const;
    void SetVfxAmount(float amount) const;

private:
    std::vector<engine::Vector2> _slotsScaleRange;
    std::vector<engine::Handle<AmountDriven>> _particlesControllers;
};

}  // namespace game
