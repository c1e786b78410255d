/*
 * Adds road money to the stored pending sum on the first player contact, then destroys the lifter.
 */
#include "game/pickups/money_lifter.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/integer.h"
#include "game/persistence/player_data.h"
#include "game/road/lifter_contact.h"

namespace game {

void MoneyLifter::OnTriggerEnter(engine::Collider& other) {
    if (_isUsed || !IsPlayerCollider(other)) return;
    _isUsed = true;
    StoredValue<int>& pending = PlayerData::Instance().moneyAmountReceived;
    // Saturating, so a sum near the int limit stops there instead of wrapping to a negative
    // amount.
    pending.SetValue(engine::math::SaturatingAdd(pending.Value(), amountReceived));
    if (engine::anim::ParticleSystem* particles = applyParticles.get()) {
        // Moved up to the lifter's parent before the destroy.
        particles->transform().SetParent(transform().parent(), true);
        particles->Play();
    }
    world().Destroy(gameObject());
}

}  // namespace game
