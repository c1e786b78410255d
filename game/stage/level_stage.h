#pragma once

#include <functional>
#include <string>

#include "engine/assets/addressables.h"
#include "game/core/level_flow_ports.h"

namespace game {

// The level scene's stage for the level flow: the player's fighter spawned at the level's spawn
// point, the camera and the effects layer on it, its walk to the boss and the fight's camera,
// the result pose and the items it puts on.
class LevelStage : public FlowStage {
public:
    engine::assets::TemplateRef playerTemplate;

    template <class V>
    void Reflect(V& v) {
        v("playerTemplate", playerTemplate);
    }

    // Fails when the template cannot be loaded or the level has no spawn controller.
    engine::Task<Character*> SpawnPlayer() override;
    // Also hands the waiting boss its elements from the level's element generator.
    void FollowPlayer(Character& player) override;
    float Adrenalin(const Character& fighter) const override;
    void WalkToFinish(Character& player, std::function<void()> arrived) override;
    void StartCombat(Character& player, Character& boss) override;
    void ShowResult(Character& player) override;
    void WearItem(Character& player, const std::string& itemId) override;
};

}  // namespace game
