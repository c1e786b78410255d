/*
 * Works out from the stored level whether a hat lies on the road, counting the level down through
 * a table of spans. TryGetCurrentHat keeps its answer and the hat in fields; OpenCurrentHat then
 * dresses the player in that hat, and the save of a level moves the hat pointer if the kept answer
 * was yes. TryGetCurrentHat therefore has to run before either of these can have an effect.
 */
#include "game/economy/add_hats_manager.h"

#include <algorithm>
#include <cmath>

#include "game/core/game_controller.h"
#include "game/core/level_flow_ports.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

// An entry of 0 at the end of the table would make IsHatAvailableOnLevel take a modulo by zero.
bool CanCountLevels(const AddHatsManagerData& data) {
    return !data.levelsToNewHat.empty() &&
           std::all_of(data.levelsToNewHat.begin(), data.levelsToNewHat.end(),
                       [](int levels) { return levels >= 1; });
}

}  // namespace

std::string AddHatsManager::CheckLevelsToNewHat(const AddHatsManagerData& data) {
    return CanCountLevels(data) ? std::string() : "levelsToNewHat needs entries of 1 or more";
}

bool AddHatsManager::IsHatAvailableOnLevel() {
    const std::vector<int>& spans = CurrentSetupData().levelsToNewHat;
    if (spans.empty()) return false;
    // With spans {2, 3}, level 5 goes 5 - 2 = 3, then 3 - 3 = 0, and 0 % 3 is 0: a hat level, as
    // are 2, 8 and 11. Level 4 leaves 2, which is below 3, so it has no hat.
    int level = PlayerData::Instance().level.Value();
    for (const int span : spans) {
        if (level < span) {
            // Rounding up gives 0 for a remainder of 0, but 1 for a remainder of 1 in a span of 3.
            return std::ceil(static_cast<float>(level) / static_cast<float>(span)) == 0.0f;
        }
        level -= span;
    }
    return level % spans.back() == 0;
}

std::optional<ItemData> AddHatsManager::TryGetCurrentHat() {
    _isHatAvailableOnLevel = IsHatAvailableOnLevel();
    _currentHat = InventoryManager::Instance().GetItemOnPointer(ItemType::Hats);
    return _isHatAvailableOnLevel ? _currentHat : std::nullopt;
}

void AddHatsManager::OpenCurrentHat() {
    if (!_currentHat) return;
    FlowStage* stage = FlowStage::Instance();
    Character* player = GameController::Player();
    if (stage && player) stage->WearItem(*player, _currentHat->id);
    _isHatOpened = true;
}

void AddHatsManager::Start() {
    _connections +=
        PlayerData::Instance().level.OnSaved.Subscribe<&AddHatsManager::OnLevelChanged>(this);
}

void AddHatsManager::OnLevelChanged(const int& /*level*/) {
    // Goes by the kept answer: asking again here would judge the level just saved, not the one the
    // hat was laid for.
    if (_isHatAvailableOnLevel) InventoryManager::Instance().MovePointer(ItemType::Hats, 1);
}

}  // namespace game
