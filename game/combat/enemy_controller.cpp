/*
 * Runs the boss through a fight. Setup subscribes to the boss's own events and to the game's event
 * bus, then gives the boss its stats and its looks; from there the events drive everything.
 * CombatStarted or a revive starts the attack loop, and the death of either fighter stops it and
 * writes the level's pay to moneyAmountReceived. The loop is a coroutine on this controller, and
 * _isAttacking is kept in step with it by StartCombat and StopAttacking.
 */
#include "game/combat/enemy_controller.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/character/character.h"
#include "game/combat/char_enemy_setup.h"
#include "game/combat/enemies_list_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/persistence/player_data.h"
#include "game/scenes/game_content.h"
#include "game/scenes/level_sequence_setup.h"
#include "game/scenes/scene_controller.h"

namespace game {
namespace {

// Who the boss is in a level that has no roster.
constexpr ESkin kSkinWithoutRoster = ESkin::Brute;
// Below this horizontal distance there is no usable direction to turn to, so the boss keeps its
// rotation.
constexpr float kFacingEpsilon = 0.001f;

// The first element shows fully, the second at half, any further one not at all.
std::vector<float> LayerAmounts(std::size_t count) {
    // Starting from zeros is what hides the third layer and beyond: three elements give 1, 0.5 and
    // 0.
    std::vector<float> amounts(count, 0.0f);
    if (count > 0) amounts[0] = 1.0f;
    if (count > 1) amounts[1] = 0.5f;
    return amounts;
}

std::shared_ptr<const CharSetup> LoadAuthoredSetup(const Character& boss) {
    // A setup the character already holds wins over its asset. Either one is wrapped in a new
    // CharEnemySetup, and a null result makes TakeEnemySetup leave the character as it is.
    if (const CharSetup* given = boss.Setup()) return std::make_shared<CharEnemySetup>(*given);
    GameContent* content = GameContent::Installed();
    if (content == nullptr || !boss.characterSetup.isSet()) return nullptr;
    auto loaded = content->database().Load(boss.characterSetup);
    if (!loaded) {
        engine::Log::Error("EnemyController: " + loaded.error());
        return nullptr;
    }
    return std::make_shared<CharEnemySetup>(*loaded.value());
}

}  // namespace

void EnemyController::Setup() {
    CharController::Setup();
    // A repeated Setup must not subscribe twice, or one death would be handled twice. The flag is
    // set only once a character exists, so a call made too early can be repeated.
    if (_isSetUp || _character == nullptr) return;
    _isSetUp = true;
    _connections += _character->OnCharacterDied.Subscribe<&EnemyController::OnEnemyDied>(this);
    _connections += _character->OnHealthChanged.Subscribe<&EnemyController::OnHealthUpdated>(this);
    if (Character* player = GameController::Player()) _character->StartCombat(*player);
    _connections += _character->OnRevive.Subscribe<&EnemyController::OnRevive>(this);
    GameEventManager& bus = GameEventManager::Instance();
    _connections += bus.CombatStarted.Subscribe<&EnemyController::StartCombat>(this);
    _connections += bus.PlayerDead.Subscribe<&EnemyController::Victory>(this);
    _connections += bus.ReviveAvailable.Subscribe<&EnemyController::PreVictory>(this);
    TakeEnemySetup();
    Dress();
}

// The boss's health and damage follow its growth rather than the authored numbers.
void EnemyController::TakeEnemySetup() {
    if (auto setup = LoadAuthoredSetup(*_character)) _character->SetCharacterSetup(setup);
}

void EnemyController::Dress() {
    EnemiesListManager* roster = EnemiesListManager::Instance();
    const ESkin skin = roster ? roster->GetCurrentEnemySkin() : kSkinWithoutRoster;
    std::vector<EElement> elements;
    if (roster && roster->IsNewSkinNext()) {
        // The skin this fight awards is shown plain.
    } else if (_hasGeneratedElements) {
        elements = _generatedElements;
    } else {
        elements = {EElement::Ice, EElement::Void};
    }
    // The size has to be read before elements is moved into Initiate.
    std::vector<float> amounts = LayerAmounts(elements.size());
    _character->Initiate(skin, std::move(elements), std::move(amounts), "wear_hat_none")
        .Then([self = engine::Handle<EnemyController>(this)](const engine::Result<void>& done) {
            EnemyController* controller = self.Get();
            if (controller == nullptr || controller->_character == nullptr) return;
            if (!done) {
                engine::Log::Error("EnemyController: the boss could not be set up: " +
                                   done.error());
                return;
            }
            controller->_character->SetHealth(controller->_character->Health());
        });
}

void EnemyController::StartCombat() {
    FacePlayer();
    // Ends a loop that may still be running, for instance when a revive restarts the fight; two
    // loops would double the blows. It also clears _isAttacking, so the flag is set after it.
    StopAttacking();
    _isAttacking = true;
    StartCoroutine(AttackPlayer());
}

// The boss waits wherever the road's end points; it turns to the fighter that walked up to it.
void EnemyController::FacePlayer() {
    const Character* player = GameController::Player();
    if (player == nullptr) return;
    engine::Vector3 towards = player->transform().position() - transform().position();
    towards.y = 0;
    if (engine::math::Magnitude(towards) < kFacingEpsilon) return;
    transform().SetRotation(engine::math::LookRotation(towards));
}

engine::Coroutine EnemyController::AttackPlayer() {
    while (true) {
        // Waiting first gives the player a pause before the first blow: the blows fall about 1.3
        // and 2.6 seconds into the fight, and so on. The loop has no exit of its own and relies on
        // StopAttacking.
        co_await engine::WaitSeconds(kAttackInterval);
        Attack(false);
    }
}

void EnemyController::StopAttacking() {
    // Stops every coroutine of this controller, so another one started here would end along with
    // the attacks.
    StopAllCoroutines();
    _isAttacking = false;
}

void EnemyController::Victory(bool playerDiedBySelf) {
    if (playerDiedBySelf) return;
    if (_character) _character->SetState(ECharState::Result);
    // The loss amount is set rather than added, so PreVictory followed by PlayerDead does not pay
    // twice.
    PlayerData::Instance().moneyAmountReceived.SetValue(GetLevelCurrency(true));
    StopAttacking();
}

void EnemyController::OnEnemyDied(bool isSelf) {
    StopAttacking();
    // The fight's pay replaces whatever was collected on the road.
    PlayerData::Instance().moneyAmountReceived.SetValue(GetLevelCurrency(false));
    // Raised after the pay is stored, so a listener that reads moneyAmountReceived finds the final
    // amount.
    GameEventManager::Instance().OnEnemyDead(isSelf);
}

void EnemyController::OnRevive(bool isRevived) {
    if (isRevived) StartCombat();
}

void EnemyController::OnHealthUpdated(float health, float maxHealth) {
    GameEventManager::Instance().OnEnemyHealthUpdated(health, maxHealth);
}

int EnemyController::GetLevelCurrency(bool isFail) {
    SceneController* scenes = SceneController::Instance();
    LevelSequenceSetup* sequence = scenes ? scenes->LevelSequence() : nullptr;
    // Without a sequence a win and a loss pay the same.
    if (sequence == nullptr) return kCurrencyWithoutSequence;
    // The currency setup is told whether the level was won, hence the negation.
    return sequence->GetCurrencySetup().GetLevelCurrency(PlayerData::Instance().level.Value(),
                                                         !isFail);
}

}  // namespace game
