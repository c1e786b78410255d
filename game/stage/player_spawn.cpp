/*
 * Runs one start point: hides its marker, shows it as active and makes the fighter there.
 * Activation has two paths: the trigger also raises CheckPointActivated, while SpawnCharacter does
 * not, so spawning at a point is not reported as passing it.
 */
#include "game/stage/player_spawn.h"

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

const int kIsActive = engine::anim::Animator::StringToHash("isActive");

}  // namespace

void PlayerSpawn::Start() {
    if (engine::render::Renderer* renderer = bound.get()) renderer->SetEnabled(false);
}

void PlayerSpawn::OnTriggerEnter(engine::Collider& other) {
    // A point that is already active stays silent, so a fighter spawned inside its trigger raises
    // nothing.
    if (!other.gameObject().CompareTag("Player") || isActive || isDefaultSpawn) return;
    Activate();
    CheckPointActivated.Raise(this);
}

void PlayerSpawn::Activate() {
    isActive = true;
    if (isUseAnimator && animator) animator->SetBool(kIsActive, true);
    if (isUseVfxMesh && vfxMesh) vfxMesh->SetActive(true);
}

Character* PlayerSpawn::SpawnCharacter(const engine::assets::TemplateAsset& character) {
    Activate();
    GameContent* content = GameContent::Installed();
    engine::GameObject& fighter = engine::assets::Instantiate(
        world(), character, &transform(), content ? &content->database().buildHooks() : nullptr);
    engine::Transform* parent = transform().parent();
    // Goes up two levels: for a point at Road/Checkpoint/Point the fighter lands under Road.
    // Without a parent it gets none.
    fighter.transform().SetParent(parent ? parent->parent() : nullptr, true);
    return fighter.GetComponent<Character>();
}

}  // namespace game
