/*
 * Gathers frame times in a ring of FramesCount slots and rewrites the overlay's text on each
 * update. The frame rate changes only when the ring comes round, while the fighters' numbers are
 * read afresh every time. The fighters are looked up at the start and again on each loaded level,
 * and are kept as handles that are checked before use.
 */
#include "game/debug/game_debug_info.h"

#include <charconv>
#include <numeric>

#include "engine/core/world.h"
#include "game/character/character.h"
#include "game/combat/enemy_controller.h"
#include "game/core/game_controller.h"

namespace game {
namespace {

// The shortest text that reads back as the same number.
std::string NumberText(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // to_chars writes no terminating zero, so the string is cut at the returned end.
    return std::string(digits, end);
}

std::string FighterLine(const char* who, const Character& fighter) {
    return std::string(who) + "HP: " + NumberText(fighter.MaxHealth()) +
           ", BDMG: " + NumberText(fighter.BaseDamage()) +
           ", DMG: " + NumberText(fighter.Damage()) + "\n";
}

}  // namespace

void GameDebugInfo::Start() {
    _connections += GameController::OnLevelLoaded.Subscribe<&GameDebugInfo::OnLevelLoaded>(this);
    // Update writes into this by index, so it needs its full size before the first frame.
    _frames.assign(FramesCount, 0.0f);
    // Opened in the middle of a level, the overlay shows its fighters at once.
    FindFighters();
}

void GameDebugInfo::OnLevelLoaded() {
    FindFighters();
}

void GameDebugInfo::FindFighters() {
    _player = GameController::Player();
    const EnemyController* enemy = world().FindObjectOfType<EnemyController>();
    _enemy = enemy != nullptr ? enemy->character() : nullptr;
}

void GameDebugInfo::Update() {
    _frame = (_frame + 1) % FramesCount;
    _frames[static_cast<std::size_t>(_frame)] = world().time().unscaledDeltaTime();
    // The index moves before the write, so slot 0 is filled last, on the 30th update, and the
    // first average already covers 30 real frames. Frames of 0.02 seconds give 1 / 0.02 = 50;
    // until then the rate reads 0.
    if (_frame == 0) {
        const float average =
            std::accumulate(_frames.begin(), _frames.end(), 0.0f) / static_cast<float>(FramesCount);
        _fps = average > 0.0f ? 1.0f / average : 0.0f;
    }
    if (!text) return;
    text->text = "FPS: " + NumberText(_fps) + "\n";
    if (isDebugCharacters) text->text += StatisticsLines();
}

std::string GameDebugInfo::StatisticsLines() const {
    const Character* player = _player.Get();
    const Character* enemy = _enemy.Get();
    // With either fighter gone neither line is shown, and only the frame rate remains.
    if (player == nullptr || enemy == nullptr) return {};
    return FighterLine("Player", *player) + FighterLine("Enemy", *enemy);
}

}  // namespace game
