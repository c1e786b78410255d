/*
 * Eases two displayed layer amounts towards their targets every frame and passes each change on to
 * the linked CharLayersController. Targets come from Initiate or the header's setters, while the
 * current amounts change only through Update. When the masked material is in use, the hair
 * dissolves by the larger of the two amounts. The hair code relies on Awake having found a
 * material and does nothing without one.
 */
#include "game/character/hero_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/character/char_layer.h"
#include "game/character/char_layers_controller.h"

namespace game {

void HeroController::Awake() {
    if (engine::render::Renderer* renderer = hairs.get()) {
        const auto& own = renderer->materials();
        // Only the first material is used. A linked renderer with no material counts as having no
        // hair, so code behind _isHasHairs can dereference _hairsMaterial without checking it.
        if (!own.empty()) _hairsMaterial = own.front();
        _isHasHairs = _hairsMaterial != nullptr;
    }
}

void HeroController::Start() {
    if (CharLayersController* layers = charLayersController.get()) layers->DebugInitiate();
}

void HeroController::Initiate(const std::vector<EElement>& elements,
                              const std::vector<float>& amounts) {
    if (CharLayersController* layers = charLayersController.get()) {
        layers->Initiate(elements, amounts);
    }
    // Only the targets change here, so the displayed amounts ease from wherever they are. A list
    // with fewer than two amounts leaves the missing layer's target as it was.
    if (!amounts.empty()) _targetLayer01 = amounts[0];
    if (amounts.size() > 1) _targetLayer02 = amounts[1];
}

engine::Vector3 HeroController::HairsPosition() const {
    const engine::render::Renderer* renderer = hairs.get();
    return renderer ? renderer->transform().position() : engine::Vector3(0);
}

void HeroController::EnableHairsMask(const engine::Vector3& position,
                                     const engine::Vector3& direction) {
    if (!_isHasHairs) return;
    _isHairsMasked = true;
    if (isMaskedMaterialUsed) {
        const engine::Vector3 normal = glm::normalize(direction);
        _hairsMaterial->SetFloat("_HairMaskOpacity", 1);
        // The plane is packed as its normal and an offset, so dot(normal, point) + w is the signed
        // distance from it. Normal (0,1,0) through (0,2,0) gives w = -2, and a point at height 3
        // then yields 1.
        _hairsMaterial->SetVector("_HairMaskPlain",
                                  engine::Vector4(normal, -glm::dot(normal, position)));
    } else if (engine::render::Renderer* renderer = hairs.get()) {
        // Without the masked material the whole hair object is switched off. DisableHairMask
        // undoes this only if isMaskedMaterialUsed still has the same value.
        renderer->gameObject().SetActive(false);
    }
}

void HeroController::DisableHairMask() {
    if (!_isHasHairs) return;
    _isHairsMasked = false;
    if (isMaskedMaterialUsed) {
        _hairsMaterial->SetFloat("_HairMaskOpacity", 0);
    } else if (engine::render::Renderer* renderer = hairs.get()) {
        renderer->gameObject().SetActive(true);
    }
}

ECharMoveState HeroController::GetMoveState(int layer) const {
    const CharLayersController* layers = charLayersController.get();
    return layers ? layers->GetMoveState(layer) : ECharMoveState::Base;
}

bool HeroController::Ease(int layer, float& current, float target, float factor) {
    // A layer that has settled returns here, which spares the layers controller a SetAmount call
    // every frame.
    if (engine::math::Approximately(current, target)) return false;
    current = engine::math::Lerp(current, target, factor);
    if (CharLayersController* layers = charLayersController.get())
        layers->SetAmount(layer, current);
    return true;
}

void HeroController::Update() {
    // At animSpeedMult 3 and a 0.02 s frame the factor is 0.06, so a layer going from 0 to 1
    // reaches 0.06, then 0.1164, slowing as it nears the target.
    const float factor = world().time().deltaTime() * animSpeedMult;
    // Both results are stored before they are tested, because calling Ease inside the || would
    // skip the second layer whenever the first one moved.
    const bool moved01 = Ease(0, _currentLayer01, _targetLayer01, factor);
    const bool moved02 = Ease(1, _currentLayer02, _targetLayer02, factor);
    if ((moved01 || moved02) && isMaskedMaterialUsed && _isHasHairs) {
        _hairsMaterial->SetFloat(
            "_Dissolution",
            LayerRangeFraction(std::max(_currentLayer01, _currentLayer02), hairsRange));
    }
}

}  // namespace game
