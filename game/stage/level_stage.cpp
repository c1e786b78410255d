/*
 * Carries out the level flow's orders by looking up the spawn, finish, camera, effects and element
 * objects at each call and storing none of them. SpawnPlayer loads the template and delivers its
 * character through a task; the other methods act on characters passed in. A missing camera or
 * effects layer is skipped, while a missing spawn fails the task.
 */
#include "game/stage/level_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/character/player_controller.h"
#include "game/combat/enemy_controller.h"
#include "game/economy/inventory_manager.h"
#include "game/elements/element_generator.h"
#include "game/look/camera_controller.h"
#include "game/road/vfx_layer.h"
#include "game/scenes/game_content.h"
#include "game/stage/finish_controller.h"
#include "game/stage/player_spawn_controller.h"

namespace game {
namespace {

// Null both without a finish controller and when no boss was made, so one check covers the two
// cases.
EnemyController* WaitingBoss() {
    const FinishController* finish = FinishController::Instance();
    return finish ? finish->BossController() : nullptr;
}

}  // namespace

engine::Task<Character*> LevelStage::SpawnPlayer() {
    using Spawned = engine::Task<Character*>;
    PlayerSpawnController* spawner = PlayerSpawnController::Instance();
    if (spawner == nullptr) return Spawned::FromResult(engine::Error{"the level has no spawn"});
    GameContent* content = GameContent::Installed();
    if (content == nullptr || !playerTemplate.isSet()) {
        return Spawned::FromResult(engine::Error{"the stage has no player template"});
    }
    auto fighter = content->database().Load(playerTemplate);
    if (!fighter) return Spawned::FromResult(engine::Error{fighter.error()});
    // Joins two kinds of task: the spawner yields a handle, the flow wants a plain pointer. The
    // callback keeps its own copy of the source, so it can complete the task after this method has
    // returned.
    engine::TaskSource<Character*> done;
    spawner->Initiate(fighter.value())
        .Then([done](const engine::Result<engine::Handle<Character>>& spawned) {
            // A lambda that is not mutable sees its captures as const, so the task is completed
            // through a local copy of the source.
            auto source = done;
            if (!spawned) return source.Fail(spawned.error());
            source.Succeed(spawned.value().Get());
        });
    return done.task();
}

void LevelStage::FollowPlayer(Character& player) {
    if (VFXLayer* effects = VFXLayer::Instance()) effects->Initiate(player.transform());
    if (CameraController* camera = CameraController::Instance()) {
        engine::Transform* root = player.Root();
        // The camera gets a function that reads the distance through a handle, not a bare pointer
        // to the movement, and the function gives 0 when the handle is empty.
        camera->SetTarget(root ? *root : player.transform(),
                          [runner = engine::Handle<CharMovement>(player.Movement())] {
                              const CharMovement* movement = runner.Get();
                              return movement ? movement->DistanceTraveled() : 0.0f;
                          });
    }
    // The boss dresses when the level has loaded, which follows at once.
    EnemyController* boss = WaitingBoss();
    ElementGenerator* generator = ElementGenerator::Instance();
    if (boss && generator) {
        // Ordered by layer, as the player's own target elements are when its slots are laid out.
        boss->SetGeneratedElements(generator->GetElementsOrderedByLayer(generator->BossElements()));
    }
}

float LevelStage::Adrenalin(const Character& fighter) const {
    return fighter.Adrenalin();
}

void LevelStage::WalkToFinish(Character& player, std::function<void()> arrived) {
    PlayerController* controller = player.GetComponent<PlayerController>();
    FinishController* finish = FinishController::Instance();
    if (controller == nullptr || finish == nullptr) {
        engine::Log::Warning("LevelStage: no walk to the finish; the fight starts where it is");
        // Reports arrival at once, so a flow waiting for the walk can go on. The test matters
        // because calling an empty std::function throws.
        if (arrived) arrived();
        return;
    }
    controller->SetMoveToPoint(finish->TargetDistance(), std::move(arrived));
}

void LevelStage::StartCombat(Character& player, Character& boss) {
    player.StartCombat(boss);
    CameraController* camera = CameraController::Instance();
    const EnemyController* controller = boss.GetComponent<EnemyController>();
    // The target stays null if the boss has no controller or the controller has no camera target;
    // the fight has then already begun, and this method leaves the camera alone.
    engine::GameObject* target = controller ? controller->cameraTarget.get() : nullptr;
    if (camera && target) camera->SetPointTarget(target->transform());
}

void LevelStage::ShowResult(Character& player) {
    player.SetState(ECharState::Result);
}

void LevelStage::WearItem(Character& player, const std::string& itemId) {
    const auto& items = InventoryManager::Instance().AllItems();
    const auto found = items.find(itemId);
    // An unknown id changes nothing, and neither does an item that is not a skin or a hat.
    if (found == items.end()) return;
    const ItemData& item = found->second;
    if (item.itemType == ItemType::Skins) {
        // A skin is put on by the item's skin value, a hat by the item id itself.
        player.SetNewSkin(item.Skin(), false);
    } else if (item.itemType == ItemType::Hats) {
        player.SetNewHat(itemId, false);
    }
}

}  // namespace game
