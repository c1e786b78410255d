#pragma once

#include <memory>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "game/character/amount_driven.h"
#include "game/elements/char_layer_curve.h"

namespace game {

// Fire over stone: the amount paints the fire pattern (set 01 of the body shader) over its
// renderers and heats the stone of set 02 from its cold colour to its glowing one; the effects
// under vfxs follow the same shown amount.
class CharFlameController : public AmountDriven {
public:
    std::vector<engine::assets::Link<engine::render::Renderer>> renderers;
    std::vector<engine::assets::Link<engine::GameObject>> vfxs;
    float amount = 0;
    CharLayerCurve amountCurve;
    engine::Color minStoneColor{1, 1, 1, 1};
    engine::Color maxStoneColor{1, 1, 1, 1};
    engine::Vector2 stoneColorRange{0, 1};

    template <class V>
    void Reflect(V& v) {
        v("renderers", renderers);
        v("vfxs", vfxs);
        v("amount", amount);
        v("amountCurve", amountCurve);
        v("minStoneColor", minStoneColor);
        v("maxStoneColor", maxStoneColor);
        v("stoneColorRange", stoneColorRange);
    }

    void SetAmount(float value) override { amount = value; }
    void SetCustomSpaceRoot(engine::Transform& rootTransform) override;
    void SetFireVfxEnable(bool isEnabled);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<engine::render::Material>> _materials;
    std::vector<engine::Handle<AmountDriven>> _vfxControllers;
    float _currentAmount = -1;  // last applied
};

}  // namespace game
