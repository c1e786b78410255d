#include "game/character/char_modifier.h"

#include "game/character/character.h"

namespace game {

void CharModifier::ApplyModifier(Character& character) {
    character.AddModifier(*this);
}

void CharModifier::RemoveModifier(Character& character) {
    character.RemoveModifier(*this);
}

}  // namespace game
