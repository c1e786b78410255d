/*
 * Hides and shows HUDs by type through block counts. Each HUD registers itself on Awake; SetActive
 * changes the counts and then applies them to every registered HUD still alive.
 */
#include "game/ui/hud_manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

void HudManager::Awake() {
    if (_hudBlocks.empty()) ResetBlocks();
    _levelHuds.emplace_back(this);
}

void HudManager::OnDestroy() {
    std::erase_if(_levelHuds, [this](const engine::Handle<HudManager>& hud) {
        // Also clears out handles whose HUD is already gone.
        return !hud || hud.Get() == this;
    });
}

void HudManager::ResetBlocks() {
    _hudBlocks = {{EHudType::GamePlay, 0}, {EHudType::Menu, 0}};
}

bool HudManager::IsActive() const {
    const auto found = _hudBlocks.find(hudType);
    // A type with no count is never blocked.
    return found == _hudBlocks.end() || found->second == 0;
}

void HudManager::SetActive(EHudType type, bool newActive) {
    if (_hudBlocks.empty()) ResetBlocks();
    const std::vector<EHudType> touched =
        type == EHudType::All ? std::vector{EHudType::Menu, EHudType::GamePlay} : std::vector{type};
    for (const EHudType kind : touched) {
        const auto found = _hudBlocks.find(kind);
        if (found == _hudBlocks.end()) continue;
        // Hides nest: after two hides, one show leaves the type hidden. Surplus shows stop at 0
        // and do not cancel a later hide.
        found->second = newActive ? std::max(0, found->second - 1) : found->second + 1;
    }
    for (const engine::Handle<HudManager>& hud : _levelHuds) {
        if (hud) hud->gameObject().SetActive(hud->IsActive());
    }
}

}  // namespace game
