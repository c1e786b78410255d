#include "game/debug/autoplay_bot.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/pointer.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/elements/element_generator.h"
#include "game/obstacles/hat.h"
#include "game/obstacles/key.h"
#include "game/persistence/player_data.h"
#include "game/pickups/element.h"
#include "game/road/path_manager.h"
#include "game/ui/hud_button_names.h"
#include "game/ui/income_panel.h"
#include "game/ui/inventory_button_names.h"
#include "game/ui/pumping_element.h"
#include "game/ui/result_screens_pilot.h"

namespace game {
namespace {

constexpr float kStartTapEvery = 1.0f;  // seconds between taps until the run starts
constexpr float kStartTapDelay = 0.5f;  // seconds the start screen is in view before a tap
constexpr float kSteadyFightTapEvery = 0.12f;
constexpr float kButtonEvery = 0.5f;     // seconds between tries at a result screen
constexpr float kSteerGain = 0.6f;       // screen widths of drag per road unit per second
constexpr float kFingerMargin = 0.1f;    // the finger re-anchors this close to a screen edge
constexpr float kLookAhead = 40.0f;      // road units within which the bot aims at a pick-up
constexpr float kVisitStepEvery = 0.6f;  // seconds between the presses of an inventory visit
constexpr float kVisitLook = 2.0f;       // seconds the bot looks at its pick before closing

// How far along the road the player stands; 0 without one.
float PlayerDistance() {
    const Character* player = GameController::Player();
    const CharMovement* movement = player ? player->Movement() : nullptr;
    return movement ? movement->DistanceTraveled() : 0.0f;
}

// The whole number a label shows ("LVL 3" reads 3); 0 without one.
int NumberOn(const engine::ui::Text* label) {
    if (label == nullptr) return 0;
    std::string digits;
    for (const char c : label->text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? 0 : std::stoi(digits);
}

bool AdvertOnShow(const engine::World& world) {
    const auto* sdk = world.System<engine::PublishingSdk>();
    return sdk != nullptr && sdk->showingAdvert() != nullptr;
}

}  // namespace

void AutoplayBot::Start() {
    _random.Seed(seed);
    GameEventManager& bus = GameEventManager::Instance();
    _connections += bus.FirstTapDetected.Subscribe<&AutoplayBot::OnFirstTap>(this);
    _connections += bus.CombatStarted.Subscribe<&AutoplayBot::OnCombatStarted>(this);
    _connections += bus.EnemyDead.Subscribe<&AutoplayBot::OnEnemyDead>(this);
    _connections += bus.ReviveAvailable.Subscribe<&AutoplayBot::OnReviveAvailable>(this);
    _connections += bus.ReviveClicked.Subscribe<&AutoplayBot::OnReviveClicked>(this);
    _connections += bus.PlayerGroundedOnFinish.Subscribe<&AutoplayBot::OnGroundedOnFinish>(this);
    _connections += bus.PlayerDead.Subscribe<&AutoplayBot::OnPlayerDead>(this);
    _connections += bus.EnemyHealthUpdated.Subscribe<&AutoplayBot::OnEnemyHealthUpdated>(this);
}

void AutoplayBot::Update() {
    const float dt = world().time().unscaledDeltaTime();
    _phaseTime += dt;
    _clock += dt;
    GameController* level = GameController::Instance();
    if (level != nullptr && level != _level.Get() && GameController::Player() != nullptr) {
        if (_level || _phase != Phase::WaitingForLevel) EndLevel();
        BeginLevel(*level);
    }
    const Character* player = GameController::Player();
    // An advert on show covers the screen: like a person, the bot waits for it to end.
    if (AdvertOnShow(world())) {
        CountSeconds(world().time().deltaTime());
        return;
    }
    switch (_phase) {
        case Phase::WaitingForLevel: break;
        case Phase::StartTap:
            // The offline income panel comes up over the start screen and is answered first,
            // as a result screen is.
            if (world().FindObjectOfType<IncomePanel>()) {
                if (_clock >= _nextButtonAt) {
                    PressResultButton();
                    _nextButtonAt = _clock + kButtonEvery;
                }
                _nextTapAt = _phaseTime + kStartTapDelay;
                break;
            }
            // The fader keeps every touch off the start screen until the level is in view; a
            // person then takes a moment before tapping. An inventory visit under way covers
            // the start screen itself.
            if (_visitStep == 0 &&
                !engine::ui::Pointer(world()).FindClickPoint(hud_buttons::kStartTapArea)) {
                _nextTapAt = _phaseTime + kStartTapDelay;
                _nextVisitStepAt = _nextTapAt;
            } else if (VisitInventory()) {
                _nextTapAt = _phaseTime + kStartTapDelay;
            } else if (_phaseTime >= _nextTapAt) {
                if (TryUpgrade()) {
                    _nextTapAt = _phaseTime + kButtonEvery;
                    break;
                }
                std::ignore = engine::ui::Pointer(world()).Click(hud_buttons::kStartTapArea);
                _nextTapAt = _phaseTime + kStartTapEvery;
            }
            break;
        case Phase::Running:
            if (player != nullptr) Steer(*player);
            break;
        case Phase::Walking: break;
        case Phase::Fighting:
            if (_phaseTime >= _nextTapAt) {
                Tap(0.5f, 0.4f);
                const float every =
                    style == BotStyle::Steady ? kSteadyFightTapEvery : _random.Range(0.05f, 0.4f);
                _nextTapAt = _phaseTime + every;
            }
            break;
        case Phase::Result: break;
    }
    // Result, revive and lose screens come up whatever the phase; the pilot names their next
    // button.
    if (_phase != Phase::WaitingForLevel && _phase != Phase::StartTap && _clock >= _nextButtonAt) {
        PressResultButton();
        _nextButtonAt = _clock + kButtonEvery;
    }
    CountSeconds(world().time().deltaTime());
}

void AutoplayBot::CountSeconds(float seconds) {
    switch (_phase) {
        case Phase::WaitingForLevel: return;
        case Phase::Running: _report.roadSeconds += seconds; break;
        case Phase::Walking: _report.walkSeconds += seconds; break;
        case Phase::Fighting: _report.fightSeconds += seconds; break;
        case Phase::StartTap:
        case Phase::Result: break;
    }
    _report.seconds += seconds;
}

void AutoplayBot::BeginLevel(GameController& level) {
    _level = engine::Handle<GameController>(level);
    _report = {};
    _report.level = PlayerData::Instance().level.Value();
    _report.scene = level.gameObject().scene().name();
    const bool again = _report.level == _lastLevel && _lastLost;
    _report.attempt = again ? _lastAttempt + 1 : 1;
    _walletAtStart = PlayerData::Instance().GetMoney();
    _phase = Phase::StartTap;
    _phaseTime = 0;
    _nextTapAt = 0;
    _points.clear();
    PlanInventoryVisit();
}

void AutoplayBot::EndLevel() {
    if (_fingerDown) world().input().Release();
    _fingerDown = false;
    const PlayerData& data = PlayerData::Instance();
    _report.money = data.GetMoney();
    _report.moneyEarned = _report.money - _walletAtStart + _report.moneySpent;
    _report.healthLevel = data.charInfo.Value().levelHealth;
    _report.damageLevel = data.charInfo.Value().levelDamage;
    _lastLevel = _report.level;
    _lastLost = !_report.won;
    _lastAttempt = _report.attempt;
    ++_levelsPlayed;
    if (onLevelEnded) onLevelEnded(_report);
    _level = {};
    _phase = Phase::WaitingForLevel;
}

void AutoplayBot::OnFirstTap() {
    if (_phase != Phase::StartTap) return;
    _phase = Phase::Running;
    _phaseTime = 0;
    _report.seconds = 0;
    _report.start = PlayerDistance();
}

void AutoplayBot::OnCombatStarted() {
    if (_fingerDown) world().input().Release();
    _fingerDown = false;
    _report.distance = PlayerDistance();
    if (const Character* player = GameController::Player()) _report.playerDamage = player->Damage();
    _phase = Phase::Fighting;
    _phaseTime = 0;
    _nextTapAt = 0;
}

void AutoplayBot::OnEnemyDead(bool) {
    _report.won = true;
    _phase = Phase::Result;
}

void AutoplayBot::OnReviveAvailable() {
    _phase = Phase::Result;
}

// A taken revive puts the fighter back into the fight, which goes on with taps.
void AutoplayBot::OnReviveClicked(bool isRevived) {
    if (isRevived && _phase == Phase::Result && !_report.won) _phase = Phase::Fighting;
}

void AutoplayBot::OnGroundedOnFinish(Character*) {
    if (_phase != Phase::Running) return;
    if (_fingerDown) world().input().Release();
    _fingerDown = false;
    CountPickedElements();
    _phase = Phase::Walking;
}

void AutoplayBot::OnPlayerDead(bool bySelf) {
    if (bySelf && _phase == Phase::Running) CountPickedElements();
}

void AutoplayBot::OnEnemyHealthUpdated(float health, float maxHealth) {
    _report.bossHealth = health;
    _report.bossMaxHealth = maxHealth;
}

// A pick-up that was set off is hidden for the rest of the level.
void AutoplayBot::CountPickedElements() {
    int picked = 0;
    for (const Element* element : world().FindObjectsOfType<Element>(true)) {
        if (!element->gameObject().activeSelf()) ++picked;
    }
    _report.elementsPicked = picked;
}

void AutoplayBot::Tap(float x, float y) {
    const engine::Vector2 screen = world().input().screenSize();
    engine::ui::Pointer(world()).ClickAt({screen.x * x, screen.y * y});
}

// Keeps one finger down and drags it so the fighter's offset follows the target: the steady
// bot goes for the next target pick-up ahead and holds the middle between them, the random one
// picks a new offset every second or two.
void AutoplayBot::Steer(const Character& player) {
    const CharMovement* movement = player.Movement();
    if (movement == nullptr) return;
    _report.distance = movement->DistanceTraveled();
    if (style == BotStyle::Random && _phaseTime >= _nextTargetAt) {
        _targetOffset = _random.Range(-movement->Width(), movement->Width());
        _nextTargetAt = _phaseTime + _random.Range(1.0f, 2.0f);
    } else if (style == BotStyle::Steady) {
        _targetOffset = std::clamp(NextTargetOffset(movement->DistanceTraveled()),
                                   -movement->Width(), movement->Width());
    }
    engine::Input& input = world().input();
    const engine::Vector2 screen = input.screenSize();
    if (!_fingerDown) {
        _fingerX = 0.5f;
        input.Press({screen.x * _fingerX, screen.y * 0.3f});
        _fingerDown = true;
        return;
    }
    // The offset counts to the left, and a drag to the left moves the fighter left.
    const float error = _targetOffset - movement->CurrentAxisPosition();
    _fingerX -= kSteerGain * error * world().time().unscaledDeltaTime();
    if (_fingerX < kFingerMargin || _fingerX > 1.0f - kFingerMargin) {
        input.Release();
        _fingerDown = false;
        return;
    }
    input.Move({screen.x * _fingerX, screen.y * 0.3f});
}

float AutoplayBot::NextTargetOffset(float distance) {
    const PathManager* paths = PathManager::Instance();
    const engine::BezierPath* road = paths ? paths->CurrentPath() : nullptr;
    ElementGenerator* generator = ElementGenerator::Instance();
    if (road == nullptr || generator == nullptr) return 0;
    if (_points.empty()) _points = generator->LevelElementsData();
    const std::vector<ElementSpawnerSetupData>& points = _points;
    float nearest = kLookAhead;
    float offset = 0;
    const auto aimAt = [&](const engine::Transform& wanted) {
        const engine::Vector3 at = wanted.position();
        const float ahead = road->ClosestDistance(at) - distance;
        if (ahead < 0 || ahead >= nearest) return;
        const engine::RoadFrame frame = road->FrameAtDistance(distance + ahead);
        nearest = ahead;
        // The fighter's offset counts to the left of the road.
        offset = -glm::dot(at - frame.position, frame.right);
    };
    world().ForEachObjectOfType<Element>([&](const Element& element) {
        const int index = element.ElementIndex();
        if (index >= 0 && index < static_cast<int>(points.size()) && points[index].isTarget) {
            aimAt(element.transform());
        }
    });
    // A key shown on the road is worth a detour as much as a wanted element.
    world().ForEachObjectOfType<Key>([&](const Key& key) {
        if (key.IsActive()) aimAt(key.transform());
    });
    // A hat shown on the road is worth more than anything near it: the bot lines up for it as
    // soon as it is in sight, since a small pick-up in the middle of others is easily missed.
    bool hatAhead = false;
    world().ForEachObjectOfType<Hat>([&](const Hat& hat) {
        if (hatAhead || !hat.IsActive()) return;
        nearest = kLookAhead;
        aimAt(hat.transform());
        hatAhead = nearest < kLookAhead;
    });
    return offset;
}

// Reads the start screen's upgrade buttons as a person does, price and level from their labels,
// and presses the one the policy wants; a button the wallet cannot pay for refuses the press.
bool AutoplayBot::TryUpgrade() {
    if (upgrades == UpgradePolicy::None) return false;
    std::vector<UpgradeOffer> offers;
    for (const PumpingElement* element : world().FindObjectsOfType<PumpingElement>()) {
        const PumpingType type = element->pumpingType;
        if (type != PumpingType::HEALTH && type != PumpingType::DAMAGE) continue;
        if (!element->moneyButton || !element->moneyButton->gameObject().activeInHierarchy()) {
            continue;
        }
        offers.push_back({type, NumberOn(element->priceTMP.get()), NumberOn(element->level.get())});
    }
    const auto wanted = ChooseUpgrade(upgrades, offers, PlayerData::Instance().GetMoney());
    if (!wanted || !engine::ui::Pointer(world()).Click(hud_buttons::PumpingButton(*wanted))) {
        return false;
    }
    // The wallet pays as the purchase goes through; the price is the one the button showed.
    const auto bought = std::find_if(offers.begin(), offers.end(), [&](const UpgradeOffer& offer) {
        return offer.type == *wanted;
    });
    _report.moneySpent += bought->price;
    ++_report.upgradesBought;
    return true;
}

void AutoplayBot::PlanInventoryVisit() {
    _visitStep = 0;
    _nextVisitStepAt = 0;
    _visitItem.clear();
    if (!pickItem.empty() && _levelsPlayed == 0) {
        _visitItem = pickItem;
    } else if (style == BotStyle::Random && _random.Range(0, 4) == 0) {
        _visitItem = RandomOwnedItem();
    }
}

std::string AutoplayBot::RandomOwnedItem() {
    const ItemType type = static_cast<ItemType>(_random.Range(0, 3));
    const auto owned = InventoryManager::Instance().GetInventoryByType(type);
    if (owned.empty()) return {};
    return owned[static_cast<size_t>(_random.Range(0, static_cast<int>(owned.size())))].id;
}

// Open the item's screen, turn to its tab, press its cell, look, close. A step whose button
// cannot be pressed (the inventory not opened yet at this level, the cell on another page)
// ends the visit there; the close button is always tried last.
bool AutoplayBot::VisitInventory() {
    if (_visitItem.empty() || _phaseTime < _nextVisitStepAt) return !_visitItem.empty();
    const auto item = InventoryManager::Instance().AllItems().find(_visitItem);
    if (item == InventoryManager::Instance().AllItems().end()) {
        _visitItem.clear();
        return false;
    }
    const ItemType type = item->second.itemType;
    engine::ui::Pointer pointer(world());
    float wait = kVisitStepEvery;
    switch (_visitStep++) {
        case 0: {
            const char* button = type == ItemType::Elements ? inventory_buttons::kElements
                                                            : inventory_buttons::kSkins;
            if (!pointer.Click(button)) _visitItem.clear();
            break;
        }
        case 1:
            if (const ItemsStack* stack = InventoryManager::Instance().GetStackByType(type)) {
                // A screen of one tab has no headers to press.
                std::ignore = pointer.Click(inventory_buttons::Tab(stack->itemName));
            }
            break;
        case 2:
            std::ignore = pointer.Click(inventory_buttons::Cell(_visitItem));
            wait = kVisitLook;
            break;
        default:
            std::ignore = pointer.Click(inventory_buttons::kClose);
            _visitItem.clear();
            break;
    }
    _nextVisitStepAt = _phaseTime + wait;
    return !_visitItem.empty();
}

void AutoplayBot::PressResultButton() {
    const bool adverts = style == BotStyle::Random ? _random.Range(0, 2) == 1 : tryAdverts;
    const std::string button = result_pilot::NextButton(world(), adverts);
    // Like a person, the bot looks at a screen for one try before it presses what it offers.
    const bool read = _isReadingScreen;
    _isReadingScreen = !button.empty() && !read;
    if (button.empty() || !read) return;
    if (_fingerDown) world().input().Release();
    _fingerDown = false;
    std::ignore = engine::ui::Pointer(world()).Click(button);
}

}  // namespace game
