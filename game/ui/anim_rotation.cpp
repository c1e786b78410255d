/*
 * Adds a small turn each frame, scaled by the frame's duration so the rate does not depend on
 * frame rate.
 */
#include "game/ui/anim_rotation.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void AnimRotation::Update() {
    engine::Transform& spun = transform();
    const float degrees = speed * world().time().deltaTime();
    spun.SetLocalRotation(spun.localRotation() * engine::math::Euler(axes * degrees));
}

}  // namespace game
