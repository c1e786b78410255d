/*
 * Draws both fighters' health and picks which hint is visible. Show subscribes to the event bus
 * and Hide drops the subscriptions; in between, each health event redraws one bar, updates that
 * fighter's down flag and recomputes the hints from both flags.
 */
#include "game/ui/combat_hud_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "game/core/game_event_manager.h"
#include "game/remote/brennik_game_config.h"

namespace game {
namespace {

void ShowHealth(engine::ui::Image* fill, engine::ui::Text* text, float health, float maxHealth) {
    // A fighter not yet set up has no maximum; its bar stays empty rather than dividing by 0.
    if (fill) fill->SetFillAmount(maxHealth > 0.0f ? health / maxHealth : 0.0f);
    // Only the text is rounded: a health of 0.4 reads 0 while the fighter still counts as
    // standing.
    if (text) text->text = std::to_string(engine::math::RoundToInt(health));
}

}  // namespace

void CombatHudScreen::Show() {
    UIScreen::Show();
    if (BrennikGameConfig::Current().isHideHealthText > 0) {
        if (playerText) playerText->gameObject().SetActive(false);
        if (enemyText) enemyText->gameObject().SetActive(false);
    }
    // A second Show without a Hide would otherwise subscribe twice.
    if (!_connections.empty()) return;
    // Reset before subscribing, because the bus replays known values and a later reset would wipe
    // them.
    _isPlayerDown = _isBossDown = false;
    ShowHints();
    GameEventManager& bus = GameEventManager::Instance();
    _connections +=
        bus.PlayerHealthUpdated.Subscribe<&CombatHudScreen::OnPlayerHealthUpdated>(this);
    _connections += bus.EnemyHealthUpdated.Subscribe<&CombatHudScreen::OnEnemyHealthUpdated>(this);
}

void CombatHudScreen::Hide() {
    UIScreen::Hide();
    _connections.Reset();
}

void CombatHudScreen::OnPlayerHealthUpdated(float health, float maxHealth) {
    ShowHealth(playerFill.get(), playerText.get(), health, maxHealth);
    _isPlayerDown = health <= 0.0f;
    ShowHints();
}

void CombatHudScreen::OnEnemyHealthUpdated(float health, float maxHealth) {
    ShowHealth(enemyFill.get(), enemyText.get(), health, maxHealth);
    // A boss not yet set up reports 0 of 0, which must not count as knocked out.
    _isBossDown = health <= 0.0f && maxHealth > 0.0f;
    ShowHints();
}

void CombatHudScreen::ShowHints() {
    if (tapHint) tapHint->SetActive(!_isPlayerDown && !_isBossDown);
    if (knockOutHint) knockOutHint->SetActive(_isBossDown);
}

}  // namespace game
