/*
 * Applies a reached pick-up: the base trigger runs first, then the point index and amount go to
 * the player's CharElements, and the same index picks the particles. A missing player, component
 * or effects layer skips only its own step.
 */
#include "game/pickups/element.h"

#include "engine/core/game_object.h"
#include "game/character/char_elements.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/default_remote_data.h"
#include "game/road/vfx_layer.h"

namespace game {

float Element::Radius() const {
    DefaultRemoteData* remote = DefaultRemoteData::Instance();
    // With no remote data the radius is the default of 0.45.
    return remote ? remote->GameConfig().elementsRadius : BrennikGameConfig{}.elementsRadius;
}

void Element::Apply() {
    // Gone at once, so the same pick-up is never applied twice.
    Trigger::Apply();
    Character* player = GameController::Player();
    if (CharElements* elements = player ? player->GetComponent<CharElements>() : nullptr) {
        elements->ApplyElement(elementIndex, static_cast<float>(amountReceived));
    }
    if (VFXLayer* effects = VFXLayer::Instance()) effects->PlayElementParticles(elementIndex);
}

}  // namespace game
