/*
 * Reads the boss's health and damage afresh from the pumping controller on each call, falling back
 * to the authored fields when there is none.
 */
#include "game/combat/char_enemy_setup.h"

#include "game/combat/enemy_pumping_controller.h"

namespace game {

float CharEnemySetup::Health() const {
    EnemyPumpingController* pumping = EnemyPumpingController::Instance();
    return pumping ? pumping->GetHealth() : health;
}

float CharEnemySetup::Damage() const {
    EnemyPumpingController* pumping = EnemyPumpingController::Instance();
    return pumping ? pumping->GetDamage() : damage;
}

}  // namespace game
