#pragma once

#include <memory>
#include <vector>

#include "engine/assets/link.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "game/character/amount_driven.h"
#include "game/elements/char_layer_curve.h"

namespace game {

// Stone that grows with the amount: the attached pattern (set 01) spreads over its renderers
// within range, and each of its objects grows from nothing to its full size within its own
// range, so they come one after another.
class CharStoneController : public AmountDriven {
public:
    struct StoneObject {
        engine::assets::Link<engine::GameObject> object;
        engine::Vector2 range{0, 1};

        template <class V>
        void Reflect(V& v) {
            v("object", object);
            v("range", range);
        }
    };

    std::vector<engine::assets::Link<engine::render::Renderer>> renderers;
    std::vector<StoneObject> objects;
    float amount = 0;
    CharLayerCurve amountCurve;
    engine::Vector2 range{0, 1};

    template <class V>
    void Reflect(V& v) {
        v("renderers", renderers);
        v("objects", objects);
        v("amount", amount);
        v("amountCurve", amountCurve);
        v("range", range);
    }

    void SetAmount(float value) override { amount = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<engine::render::Material>> _materials;
    float _currentAmount = -1;  // last applied
};

}  // namespace game
