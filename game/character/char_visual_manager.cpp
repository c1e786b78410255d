#include "game/character/char_visual_manager.h"

namespace game {

engine::Task<void> CharVisualManager::Initiate(ESkin, const std::vector<EElement>&,
                                               const std::vector<float>&, const std::string&) {
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::ReloadSkin(ESkin) {
    return engine::Task<void>::FromResult({});
}

engine::Task<void> CharVisualManager::EquipHat(const std::string&) {
    return engine::Task<void>::FromResult({});
}

}  // namespace game
