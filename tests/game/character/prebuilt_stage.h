/*
 * Answers the level flow's calls at once: the spawn task is already finished when returned, and
 * the finish is reached within the same call.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "game/character/character.h"
#include "game/core/level_flow_ports.h"

namespace game::testing {

// A stage that hands the level flow a fighter built beforehand.
class PrebuiltStage : public FlowStage {
public:
    // Set this before SpawnPlayer is called, since the task takes the pointer as it is then; the
    // stage does not delete it.
    Character* player = nullptr;

    engine::Task<Character*> SpawnPlayer() override {
        return engine::Task<Character*>::FromResult(player);
    }
    void FollowPlayer(Character&) override {}
    float Adrenalin(const Character& fighter) const override { return fighter.Adrenalin(); }
    void WalkToFinish(Character&, std::function<void()> arrived) override { arrived(); }
    void StartCombat(Character& fighter, Character& boss) override { fighter.StartCombat(boss); }
    void ShowResult(Character& fighter) override { fighter.SetState(ECharState::Result); }
    void WearItem(Character&, const std::string&) override {}
};

}  // namespace game::testing
