/*
 * Reads the player's health, damage and adrenalin multiplier from the upgrades on every call, so a
 * CombatData() taken earlier keeps the numbers of its moment; attack speed stays as authored.
 */
#include "game/character/char_setup.h"

#include "game/character/player_pumping_port.h"

namespace game {

float CharPlayerSetup::Health() const {
    PlayerPumpingPort* pumping = PlayerPumpingPort::Instance();
    return pumping ? pumping->GetHealth() : health;
}

float CharPlayerSetup::Damage() const {
    PlayerPumpingPort* pumping = PlayerPumpingPort::Instance();
    return pumping ? pumping->GetDamage() : damage;
}

float CharPlayerSetup::AdrenalinMultiplier() const {
    PlayerPumpingPort* pumping = PlayerPumpingPort::Instance();
    return pumping ? pumping->InitialAdrenalinMultiplier() : adrenalinMultiplier;
}

}  // namespace game
