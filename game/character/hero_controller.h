#pragma once

#include <memory>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_element.h"

namespace game {

class CharLayersController;

// A skin's shown element layers: they ease towards the fighter's amounts every frame, so a
// pick-up grows its layer in visibly; hair dissolves as the layers grow.
class HeroController : public engine::Component {
public:
    engine::assets::Link<CharLayersController> charLayersController;
    engine::assets::Link<engine::render::Renderer> hairs;
    engine::Vector2 hairsRange{0, 1};
    bool isMaskedMaterialUsed = false;
    float animSpeedMult = 3;

    template <class V>
    void Reflect(V& v) {
        v("charLayersController", charLayersController);
        v("hairs", hairs);
        v("hairsRange", hairsRange);
        v("isMaskedMaterialUsed", isMaskedMaterialUsed);
        v("animSpeedMult", animSpeedMult);
    }

    void Initiate(const std::vector<EElement>& elements, const std::vector<float>& amounts);
    // The first and second layer's targets (fractions of a full layer).
    void SetFlame(float value) { _targetLayer01 = value; }
    void SetStone(float value) { _targetLayer02 = value; }
    ECharMoveState GetMoveState(int layer) const;
    // Effects of the skin are driven by the layers; there is nothing else to switch.
    void SetFlameVfxEnable(bool) {}

    // Hides the hair above the plane through position with normal direction (relative to the
    // hair), under a hat; only a skin with hair has anything to hide.
    void EnableHairsMask(const engine::Vector3& position, const engine::Vector3& direction);
    void DisableHairMask();
    // Where the hair is; zero for a skin without hair.
    engine::Vector3 HairsPosition() const;
    bool IsHairsMasked() const { return _isHairsMasked; }

    float CurrentLayer01() const { return _currentLayer01; }
    float CurrentLayer02() const { return _currentLayer02; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Eases one layer; true when it moved.
    bool Ease(int layer, float& current, float target, float factor);

    std::shared_ptr<engine::render::Material> _hairsMaterial;
    bool _isHasHairs = false;
    bool _isHairsMasked = false;
    float _targetLayer01 = 0;
    float _currentLayer01 = 0;
    float _targetLayer02 = 0;
    float _currentLayer02 = 0;
};

}  // namespace game
