#pragma once

#include <string>

#include "engine/core/result.h"
#include "game/remote/level_sequence_data.h"

namespace game {

// Whether the level sequence's pay and element rules can be worked with: no pay number below 0,
// at least one entry in levelsToNewElement, every entry a positive number of levels. A failure
// names the member, after memberPrefix ("data." where the record is nested).
engine::Result<void> CheckLevelSequenceData(const LevelSequenceData& data,
                                            const std::string& memberPrefix = {});

}  // namespace game
