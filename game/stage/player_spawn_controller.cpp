/*
 * Makes the player's fighter in a coroutine and reports the outcome through a task. The run
 * gathers and sorts the spawn points, picks one, makes the fighter there, awaits its set-up and
 * moves it to the point's place on the road. Checkpoints passed later store their index in the
 * player data, where the next run reads it. The index counts within the sorted list, so it names
 * the same point only while the points and their order stay the same.
 */
#include "game/stage/player_spawn_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_event_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/elements/element_generator.h"
#include "game/persistence/player_data.h"
#include "game/road/path_object_placer.h"

namespace game {
namespace {

// Parallel lists: amounts[i] belongs to elements[i], so both must have the same length.
struct LayerSlots {
    std::vector<EElement> elements;
    std::vector<float> amounts;
};

// Three target elements give amounts of 0, 0 and 0; without a generator the fighter gets two empty
// slots, Fire and Stone.
LayerSlots InitialLayerSlots() {
    ElementGenerator* generator = ElementGenerator::Instance();
    if (!generator) return {{EElement::Fire, EElement::Stone}, {0, 0}};
    LayerSlots slots;
    slots.elements = generator->GetElementsOrderedByLayer(generator->TargetElements());
    slots.amounts.assign(slots.elements.size(), 0.0f);
    return slots;
}

// The fighter's set-up starts it at the road's start; one made at a checkpoint runs on from
// the checkpoint's place on the road, or a restart there would put it back at the start.
void RunFromSpawnPoint(Character& fighter, const PlayerSpawn* spawn) {
    const PathObjectPlacer* placer = spawn ? spawn->GetComponent<PathObjectPlacer>() : nullptr;
    CharMovement* movement = fighter.Movement();
    if (placer != nullptr && movement != nullptr) movement->SetPosition(placer->distance);
}

}  // namespace

engine::Task<engine::Handle<Character>> PlayerSpawnController::Initiate(
    std::shared_ptr<const engine::assets::TemplateAsset> playerTemplate) {
    // The coroutine gets a copy of the source and completes the task returned here, so each way
    // out of RunInitiate has to call Fail or Succeed, or the caller waits forever.
    engine::TaskSource<engine::Handle<Character>> done;
    StartCoroutine(RunInitiate(std::move(playerTemplate), done));
    return done.task();
}

void PlayerSpawnController::CollectSpawns() {
    // Old subscriptions go first, or a second Initiate would have each checkpoint call the handler
    // twice.
    _spawnConnections.Reset();
    std::vector<PlayerSpawn*> found = world().FindObjectsOfType<PlayerSpawn>();
    // The stable sort keeps points of equal order in the sequence they were found, so ties do not
    // get shuffled here.
    std::stable_sort(found.begin(), found.end(), [](const PlayerSpawn* a, const PlayerSpawn* b) {
        return a->Order() < b->Order();
    });
    _spawns.clear();
    for (PlayerSpawn* spawn : found) {
        _spawnConnections +=
            spawn->CheckPointActivated.Subscribe<&PlayerSpawnController::OnCheckPointActivated>(
                this);
        _spawns.emplace_back(spawn);
    }
}

int PlayerSpawnController::StartIndex() const {
    const int stored = PlayerData::Instance().spawnIndex.Value();
    // With three points a stored 2 is used, while 3 or -1 gives 0. An empty list gives 0 too, so
    // the caller must rule that out before indexing.
    return stored >= 0 && stored < static_cast<int>(_spawns.size()) ? stored : 0;
}

// Parameters are taken by value because they must live in the coroutine's frame: the shared
// pointer keeps the template alive across the co_await.
engine::Coroutine PlayerSpawnController::RunInitiate(
    std::shared_ptr<const engine::assets::TemplateAsset> player,
    engine::TaskSource<engine::Handle<Character>> done) {
    CollectSpawns();
    if (_spawns.empty() || !player) {
        done.Fail(_spawns.empty() ? "PlayerSpawnController: the level has no spawn point"
                                  : "PlayerSpawnController: no player template");
        co_return;
    }
    _spawnPointIndex = StartIndex();
    engine::Handle<Character> fighter(_spawns[_spawnPointIndex]->SpawnCharacter(*player));
    if (!fighter) {
        done.Fail("PlayerSpawnController: the player template has no Character");
        co_return;
    }

    InventoryManager& inventory = InventoryManager::Instance();
    const auto skin = inventory.GetSelectedItemByType(ItemType::Skins);
    const auto hat = inventory.GetSelectedItemByType(ItemType::Hats);
    LayerSlots slots = InitialLayerSlots();
    // Named before the co_await: gcc 12 builds temporaries of a conditional inside a co_await
    // expression from freed memory.
    const ESkin skinToWear = skin ? skin->Skin() : ESkin::Hero;
    const std::string hatToWear = hat ? hat->id : std::string();
    const auto initiated =
        co_await fighter->Initiate(skinToWear, slots.elements, slots.amounts, hatToWear);
    if (!initiated) {
        done.Fail(initiated.error());
        co_return;
    }
    // Fighter and point are read again through their handles, since either may have gone while the
    // set-up was awaited.
    if (Character* made = fighter.Get()) RunFromSpawnPoint(*made, _spawns[_spawnPointIndex].Get());
    GameEventManager& bus = GameEventManager::Instance();
    // These zeros match the empty slots and go out before the task succeeds, so listeners are
    // reset by the time the caller is told.
    bus.OnPlayerElementsUpdated(0, 0);
    bus.OnPlayerAdrenalinUpdated(0);
    done.Succeed(fighter);
}

// The last point raised wins, even with a lower index: 2 and then 1 leaves 1. A point not in the
// list changes nothing.
void PlayerSpawnController::OnCheckPointActivated(PlayerSpawn* spawn) {
    for (std::size_t i = 0; i < _spawns.size(); ++i) {
        if (_spawns[i].Get() != spawn) continue;
        _spawnPointIndex = static_cast<int>(i);
        PlayerData::Instance().spawnIndex.SetValue(
            _spawnPointIndex);  // not saved: held while the app runs
        return;
    }
}

}  // namespace game
