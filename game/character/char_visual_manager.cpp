#include "game/character/char_visual_manager.h"

#include "engine/core/game_object.h"
#include "game/character/hero_controller.h"

namespace game {

// Skins and hats come with their own look later; the element layers are worn from the start.
engine::Task<void> CharVisualManager::Initiate(ESkin, const std::vector<EElement>& elements,
                                               const std::vector<float>& amounts,
                                               const std::string&) {
    if (auto* look = gameObject().GetComponentInChildren<HeroController>(true)) {
        look->Initiate(elements, amounts);
    }
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::ReloadSkin(ESkin) {
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::EquipHat(const std::string&) {
    return engine::Task<void>::FromResult({});
}

}  // namespace game
