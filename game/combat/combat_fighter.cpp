/*
 * Runs a fighter's side of the boss fight. StartCombat stores the target and enters the combat
 * state, without which Attack does nothing; Attack starts a clip, MakeDamage later hits the stored
 * target, and EndAttack restores normal clip speed.
 */
#include "game/combat/combat_fighter.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/haptics.h"
#include "game/character/character.h"
#include "game/character/pawn.h"

namespace game {
namespace {
constexpr int kComboLength = 4;
}  // namespace

Character* CombatFighter::AttackTarget() const {
    return _attackTarget.Get();
}

void CombatFighter::StartCombat(Character& self, Character& target) {
    _attackTarget = &target;
    self.SetState(ECharState::Combat);
}

void CombatFighter::Attack(Character& self, bool isPlayer) {
    if (self.CurrentState() != ECharState::Combat) return;
    engine::Haptics::Device().Impact(isPlayer ? engine::ImpactStyle::Light
                                              : engine::ImpactStyle::Medium);
    const double now = world().time().time();
    Pawn* body = self.GetPawn();
    if (body) body->SetAttacking(_combo);
    // Quick blows play their clip faster, never faster than one per attack speed.
    const double sinceLast = std::max(now - _attackTimeStamp, double{self.AttackSpeed()});
    if (body) body->SetAttackSpeed(static_cast<float>(std::min(sinceLast, 1.0)));
    _attackTimeStamp = now;
    // The clip index runs 0, 1, 2, 3 and back to 0.
    _combo = (_combo + 1) % kComboLength;
}

void CombatFighter::MakeDamage(Character& self, int attackIndex) {
    // The handle yields null when there is no target, and the blow then does nothing.
    if (Character* target = _attackTarget.Get()) {
        target->ApplyDamage(self.Damage(), self.transform().position(), false);
        Pawn* body = self.GetPawn();
        Pawn* targetBody = target->GetPawn();
        if (body && targetBody) body->PlayDamageVfx(attackIndex, &targetBody->transform());
    }
}

void CombatFighter::EndAttack(Character& self) {
    if (Pawn* body = self.GetPawn()) body->SetAttackSpeed(1);
}

}  // namespace game
