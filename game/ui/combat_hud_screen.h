#pragma once

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_screen.h"

namespace game {

// The fight's screen: the player's and the boss's health as bars and, unless the remote
// configuration hides them, as numbers. The call to tap stays while both fighters stand; a
// fallen boss turns it into the knock-out call, which holds until the result screen comes.
class CombatHudScreen : public UIScreen {
public:
    engine::assets::Link<engine::ui::Image> playerFill;
    engine::assets::Link<engine::ui::Image> enemyFill;
    engine::assets::Link<engine::ui::Text> playerText;
    engine::assets::Link<engine::ui::Text> enemyText;
    engine::assets::Link<engine::GameObject> tapHint;
    engine::assets::Link<engine::GameObject> knockOutHint;

    // Follows both fighters' health from now on; the bus replays the values already known.
    void Show() override;
    void Hide() override;

    void OnPlayerHealthUpdated(float health, float maxHealth);
    void OnEnemyHealthUpdated(float health, float maxHealth);

    template <class V>
    void Reflect(V& v) {
        v("playerFill", playerFill);
        v("enemyFill", enemyFill);
        v("playerText", playerText);
        v("enemyText", enemyText);
        v("tapHint", tapHint);
        v("knockOutHint", knockOutHint);
    }

private:
    void ShowHints();

    bool _isPlayerDown = false;
    bool _isBossDown = false;

    engine::Connections _connections;  // while shown
};

}  // namespace game
