#include "game/character/char_visual_manager.h"

#include "engine/core/game_object.h"
#include "game/character/hero_controller.h"

namespace game {

engine::Task<void> CharVisualManager::Initiate(ESkin, const std::vector<EElement>& elements,
                                               const std::vector<float>& amounts,
                                               const std::string& hatId) {
    _elements = elements;
    _amounts = amounts;
    _currentHat = hatId;
    if (HeroController* look = Look()) look->Initiate(_elements, _amounts);
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::ReloadSkin(ESkin) {
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::EquipHat(const std::string& id) {
    _currentHat = id;
    return engine::Task<void>::FromResult({});
}

void CharVisualManager::SetElements(float layer01, float layer02) {
    if (HeroController* look = Look()) {
        look->SetFlame(layer01);
        look->SetStone(layer02);
    }
    if (!_amounts.empty()) _amounts[0] = layer01;
    if (_amounts.size() >= 2) _amounts[1] = layer02;
}

ECharMoveState CharVisualManager::GetMoveState(int layer) const {
    const HeroController* look = Look();
    return look ? look->GetMoveState(layer) : ECharMoveState::Base;
}

HeroController* CharVisualManager::Look() const {
    return gameObject().GetComponentInChildren<HeroController>(true);
}

}  // namespace game
