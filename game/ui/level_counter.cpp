/*
 * Writes the saved level number plus Offset to a label once at Start; later changes need another
 * SetLevelText call.
 */
#include "game/ui/level_counter.h"

#include <string>

#include "game/persistence/player_data.h"

namespace game {

void LevelCounter::Start() {
    SetLevelText(PlayerData::Instance().level.Value());
}

void LevelCounter::SetLevelText(int levelNumber) {
    if (levelText) levelText->text = "LEVEL " + std::to_string(levelNumber + Offset);
}

}  // namespace game
