/*
 * Forwards the fighter's states, blows and speeds to its animator, leans the body by a running
 * average, and switches it between animation and ragdoll physics. CollectRagdoll must run after
 * the bones exist, because EnableRagdoll acts only on the bodies gathered there. The animator's
 * enabled flag doubles as the record of which side drives the body. Animator calls do nothing when
 * no animator is found.
 */
#include "game/character/pawn.h"

#include <algorithm>
#include <numeric>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {
namespace {

// Shared by every pawn: the ids of the parameters the fighter controller declares.
const int kState = engine::anim::Animator::StringToHash("state");
const int kMoveState = engine::anim::Animator::StringToHash("moveState");
const int kAttackSpeed = engine::anim::Animator::StringToHash("attackSpeed");

constexpr const char* kAttackStates[] = {"Attack_01", "Attack_02", "Attack_03", "Attack_04"};

}  // namespace

void Pawn::Awake() {
    if (isUseRagdoll) CollectRagdoll();
}

void Pawn::CollectRagdoll() {
    if (!isUseRagdoll) return;
    // Cleared first so that collecting again after a rig is built replaces the lists and does not
    // add the same bodies twice.
    _ragdollBodies.clear();
    _colliders.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        _ragdollBodies.emplace_back(body);
    }
    for (engine::Collider* collider :
         gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        _colliders.emplace_back(collider);
    }
    // Puts the bodies just gathered into the starting mode. The zero velocity means that a ragdoll
    // active from the start gets no push.
    EnableRagdoll(isUseRagdollOnStart, engine::Vector3(0.0f));
    // The sum restarts from zero on each collection. A pawn without a ragdoll never gets here and
    // keeps the default mass of 1.
    _mass = 0;
    for (const auto& body : _ragdollBodies) _mass += body->mass();
}

engine::anim::Animator* Pawn::Animator() const {
    // The link wins over an animator on the pawn's own object. The lookup is repeated on each
    // call, so an animator added later is still found.
    if (animator) return animator.get();
    return gameObject().GetComponent<engine::anim::Animator>();
}

engine::Transform* Pawn::Root() const {
    return root ? &root->transform() : &transform();
}

void Pawn::SetState(int state) {
    if (auto* a = Animator()) a->SetInteger(kState, state);
}

void Pawn::SetMoveState(int moveState) {
    if (auto* a = Animator()) a->SetInteger(kMoveState, moveState);
}

void Pawn::PlayResultAnimation() {
    // Nothing in this class clears the flag again, so it stays set once the result pose has been
    // requested.
    _isRootMotion = true;
    SetState(2);
}

void Pawn::MakeHit() {
    if (auto* a = Animator()) a->Play("Hit", 1, 0.1f);
}

void Pawn::SetAttacking(int combo) {
    // A combo outside 0 to 3 falls back to the first attack, which keeps the index within
    // kAttackStates: both -1 and 4 play Attack_01.
    const int index = combo >= 0 && combo < 4 ? combo : 0;
    if (auto* a = Animator()) a->Play(kAttackStates[index]);
}

void Pawn::SetAttackSpeed(float attackSpeed) {
    // The animator receives the reciprocal: an attackSpeed of 2 sets the parameter to 0.5, and 0.5
    // sets it to 2.
    if (auto* a = Animator()) a->SetFloat(kAttackSpeed, 1.0f / attackSpeed);
}

void Pawn::PlayDamageVfx(int index, engine::Transform* target) {
    if (CharCombatVfx* vfx = combatVfx.get()) vfx->DamageVfx(index, target);
}

void Pawn::SetSpeed(float zSpeed) {
    if (auto* a = Animator()) a->SetFloat("zSpeed", zSpeed);
}

void Pawn::SetTilt(float zSpeed) {
    // A window of at least one frame, so the average is always a number.
    const int frames = std::max(1, tintFramesForMediate);
    // Runs on the first call and whenever tintFramesForMediate changes, so the index always fits
    // the buffer. The zero fill makes the lean build up gradually from upright.
    if (static_cast<int>(_tilts.size()) != frames) {
        _tilts.assign(static_cast<size_t>(frames), 0.0f);
        _tiltsFrame = 0;
    }
    _tilts[static_cast<size_t>(_tiltsFrame)] = zSpeed;
    const float average =
        std::accumulate(_tilts.begin(), _tilts.end(), 0.0f) / static_cast<float>(frames);
    // An average of 4 gives -20 degrees about y and 6 about z. The caps of 70 and 15 take hold at
    // averages of 14 and 10.
    transform().SetLocalEulerAngles(
        {0.0f, -std::min(average * 5.0f, 70.0f), std::min(average * 1.5f, 15.0f)});
    _tiltsFrame = (_tiltsFrame + 1) % frames;
}

bool Pawn::IsRagdollEnabled() const {
    const auto* a = Animator();
    return a != nullptr && !a->enabled();
}

void Pawn::EnableRagdoll(bool newEnable, const engine::Vector3& velocity) {
    if (!isUseRagdoll) return;
    // The animator goes off as the bodies become dynamic, and comes back on as they become
    // kinematic, so the two do not compete for the bones.
    if (auto* a = Animator()) a->SetEnabled(!newEnable);
    engine::Random& random = world().random();
    for (const auto& handle : _ragdollBodies) {
        engine::Rigidbody* body = handle.Get();
        // A body may have been destroyed since it was collected, which its handle reports as null.
        if (body == nullptr) continue;
        body->SetIsKinematic(!newEnable);
        body->SetDetectCollisions(newEnable);
        // The push is added to the velocity the body already has, with a separate random share for
        // each body so that the limbs do not all move alike. A velocity of 10 with a share of 0.3
        // adds 3.
        if (newEnable) body->SetVelocity(body->velocity() + velocity * random.Range(0.1f, 1.0f));
    }
}

}  // namespace game
