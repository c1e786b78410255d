/*
 * Puts one enemy in the place of a spawn marker as the marker wakes. It picks and loads a
 * template, instantiates it at the marker, turns it and then switches the marker off.
 */
#include "game/stage/enemy_spawn.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/scenes/game_content.h"

namespace game {

void EnemySpawn::Awake() {
    GameContent* content = GameContent::Installed();
    if (enemyTemplates.empty() || !content) return;
    // The pick is used as an index unchecked, so Range must leave out its upper bound: three
    // templates may give 0, 1 or 2.
    const int pick = world().random().Range(0, static_cast<int>(enemyTemplates.size()));
    auto enemy = content->database().Load(enemyTemplates[pick]);
    if (!enemy) {
        engine::Log::Warning("EnemySpawn: " + enemy.error());
        return;
    }
    engine::GameObject& made = engine::assets::Instantiate(world(), *enemy.value(), &transform(),
                                                           &content->database().buildHooks());
    made.transform().SetLocalRotation(made.transform().localRotation() *
                                      engine::math::Euler(rotationOffset));
    // Must come before the marker is switched off, or the enemy would go inactive as its child.
    made.transform().SetParent(transform().parent(), true);
    gameObject().SetActive(false);
}

}  // namespace game
