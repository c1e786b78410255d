#include "game/debug/autoplay_bot.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/core/game_controller.h"
#include "game/core/game_event_manager.h"
#include "game/level/element_generator.h"
#include "game/level/element_pickup.h"
#include "game/level/key.h"
#include "game/level/path_manager.h"
#include "game/persistence/player_data.h"
#include "game/ui/hud_button_names.h"
#include "game/ui/result_screens_pilot.h"

namespace game {
namespace {

constexpr float kStartTapEvery = 1.0f;  // seconds between taps until the run starts
constexpr float kStartTapDelay = 0.5f;  // seconds the start screen is in view before a tap
constexpr float kSteadyFightTapEvery = 0.12f;
constexpr float kButtonEvery = 0.5f;   // seconds between tries at a result screen
constexpr float kSteerGain = 0.6f;     // screen widths of drag per road unit per second
constexpr float kFingerMargin = 0.1f;  // the finger re-anchors this close to a screen edge
constexpr float kLookAhead = 40.0f;    // road units within which the bot aims at a pick-up

// How far along the road the player stands; 0 without one.
float PlayerDistance() {
    const Character* player = GameController::Player();
    const CharMovement* movement = player ? player->Movement() : nullptr;
    return movement ? movement->DistanceTraveled() : 0.0f;
}

}  // namespace

void AutoplayBot::Start() {
    random_.Seed(seed);
    GameEventManager& bus = GameEventManager::Instance();
    connections_ += bus.FirstTapDetected.Subscribe<&AutoplayBot::OnFirstTap>(this);
    connections_ += bus.CombatStarted.Subscribe<&AutoplayBot::OnCombatStarted>(this);
    connections_ += bus.EnemyDead.Subscribe<&AutoplayBot::OnEnemyDead>(this);
    connections_ += bus.ReviveAvailable.Subscribe<&AutoplayBot::OnReviveAvailable>(this);
}

void AutoplayBot::Update() {
    const float dt = world().time().unscaledDeltaTime();
    phaseTime_ += dt;
    clock_ += dt;
    GameController* level = GameController::Instance();
    if (level != nullptr && level != level_.Get() && GameController::Player() != nullptr) {
        if (level_ || phase_ != Phase::WaitingForLevel) EndLevel();
        BeginLevel(*level);
    }
    const Character* player = GameController::Player();
    switch (phase_) {
        case Phase::WaitingForLevel: break;
        case Phase::StartTap:
            // The fader keeps every touch off the start screen until the level is in view; a
            // person then takes a moment before tapping.
            if (!engine::ui::Pointer(world()).FindClickPoint(hud_buttons::kStartTapArea)) {
                nextTapAt_ = phaseTime_ + kStartTapDelay;
            } else if (phaseTime_ >= nextTapAt_) {
                if (style == BotStyle::Random) TryUpgrade();
                std::ignore = engine::ui::Pointer(world()).Click(hud_buttons::kStartTapArea);
                nextTapAt_ = phaseTime_ + kStartTapEvery;
            }
            break;
        case Phase::Running:
            if (player != nullptr) Steer(*player);
            break;
        case Phase::Fighting:
            if (phaseTime_ >= nextTapAt_) {
                Tap(0.5f, 0.4f);
                const float every =
                    style == BotStyle::Steady ? kSteadyFightTapEvery : random_.Range(0.05f, 0.4f);
                nextTapAt_ = phaseTime_ + every;
            }
            break;
        case Phase::Result: break;
    }
    // Result, revive and lose screens come up whatever the phase; the pilot names their next
    // button.
    if (phase_ != Phase::WaitingForLevel && phase_ != Phase::StartTap && clock_ >= nextButtonAt_) {
        PressResultButton();
        nextButtonAt_ = clock_ + kButtonEvery;
    }
    if (phase_ != Phase::WaitingForLevel) report_.seconds += world().time().deltaTime();
}

void AutoplayBot::BeginLevel(GameController& level) {
    level_ = engine::Handle<GameController>(level);
    report_ = {};
    report_.level = PlayerData::Instance().level.Value();
    report_.scene = level.gameObject().scene().name();
    phase_ = Phase::StartTap;
    phaseTime_ = 0;
    nextTapAt_ = 0;
}

void AutoplayBot::EndLevel() {
    if (fingerDown_) world().input().Release();
    fingerDown_ = false;
    report_.money = PlayerData::Instance().GetMoney();
    ++levelsPlayed_;
    if (onLevelEnded) onLevelEnded(report_);
    level_ = {};
    phase_ = Phase::WaitingForLevel;
}

void AutoplayBot::OnFirstTap() {
    if (phase_ != Phase::StartTap) return;
    phase_ = Phase::Running;
    phaseTime_ = 0;
    report_.seconds = 0;
    report_.start = PlayerDistance();
}

void AutoplayBot::OnCombatStarted() {
    if (fingerDown_) world().input().Release();
    fingerDown_ = false;
    report_.distance = PlayerDistance();
    phase_ = Phase::Fighting;
    phaseTime_ = 0;
    nextTapAt_ = 0;
}

void AutoplayBot::OnEnemyDead(bool) {
    report_.won = true;
    phase_ = Phase::Result;
}

void AutoplayBot::OnReviveAvailable() {
    phase_ = Phase::Result;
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
    report_.distance = movement->DistanceTraveled();
    if (style == BotStyle::Random && phaseTime_ >= nextTargetAt_) {
        targetOffset_ = random_.Range(-movement->Width(), movement->Width());
        nextTargetAt_ = phaseTime_ + random_.Range(1.0f, 2.0f);
    } else if (style == BotStyle::Steady) {
        targetOffset_ = std::clamp(NextTargetOffset(movement->DistanceTraveled()),
                                   -movement->Width(), movement->Width());
    }
    engine::Input& input = world().input();
    const engine::Vector2 screen = input.screenSize();
    if (!fingerDown_) {
        fingerX_ = 0.5f;
        input.Press({screen.x * fingerX_, screen.y * 0.3f});
        fingerDown_ = true;
        return;
    }
    // The offset counts to the left, and a drag to the left moves the fighter left.
    const float error = targetOffset_ - movement->CurrentAxisPosition();
    fingerX_ -= kSteerGain * error * world().time().unscaledDeltaTime();
    if (fingerX_ < kFingerMargin || fingerX_ > 1.0f - kFingerMargin) {
        input.Release();
        fingerDown_ = false;
        return;
    }
    input.Move({screen.x * fingerX_, screen.y * 0.3f});
}

float AutoplayBot::NextTargetOffset(float distance) {
    const PathManager* paths = PathManager::Instance();
    const engine::BezierPath* road = paths ? paths->CurrentPath() : nullptr;
    ElementGenerator* generator = ElementGenerator::Instance();
    if (road == nullptr || generator == nullptr) return 0;
    const auto points = generator->LevelElementsData();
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
    for (const Element* element : world().FindObjectsOfType<Element>()) {
        const int index = element->ElementIndex();
        if (index >= 0 && index < static_cast<int>(points.size()) && points[index].isTarget) {
            aimAt(element->transform());
        }
    }
    // A key shown on the road is worth a detour as much as a wanted element.
    for (const Key* key : world().FindObjectsOfType<Key>()) {
        if (key->IsActive()) aimAt(key->transform());
    }
    return offset;
}

void AutoplayBot::TryUpgrade() {
    if (random_.Range(0, 2) == 0) return;
    const PumpingType type = random_.Range(0, 2) == 0 ? PumpingType::HEALTH : PumpingType::DAMAGE;
    // A button the wallet cannot pay for refuses the press, as it would a finger's.
    std::ignore = engine::ui::Pointer(world()).Click(hud_buttons::PumpingButton(type));
}

void AutoplayBot::PressResultButton() {
    const bool adverts = style == BotStyle::Random ? random_.Range(0, 2) == 1 : tryAdverts;
    const std::string button = result_pilot::NextButton(world(), adverts);
    // Like a person, the bot looks at a screen for one try before it presses what it offers.
    const bool read = isReadingScreen_;
    isReadingScreen_ = !button.empty() && !read;
    if (button.empty() || !read) return;
    if (fingerDown_) world().input().Release();
    fingerDown_ = false;
    std::ignore = engine::ui::Pointer(world()).Click(button);
}

}  // namespace game
