/*
 * Binds the event names used in attack clips to the component's handlers.
 */
#include "game/character/anim_notify.h"

namespace game {

AnimNotify::AnimNotify() {
    ExposeAnimationMethod("OnMadeDamage", this, &AnimNotify::OnMadeDamage);
    ExposeAnimationMethod("OnAttackEnded", this, &AnimNotify::OnAttackEnded);
}

}  // namespace game
