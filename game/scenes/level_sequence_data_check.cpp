#include "game/scenes/level_sequence_data_check.h"

namespace game {

engine::Result<void> CheckLevelSequenceData(const LevelSequenceData& data,
                                            const std::string& memberPrefix) {
    if (data.levelsToNewElement.empty()) {
        return engine::Error{"member '" + memberPrefix + "levelsToNewElement': the list is empty"};
    }
    for (std::size_t i = 0; i < data.levelsToNewElement.size(); ++i) {
        if (data.levelsToNewElement[i] <= 0) {
            return engine::Error{"member '" + memberPrefix + "levelsToNewElement[" +
                                 std::to_string(i) +
                                 "]': a segment holds at least one level, not " +
                                 std::to_string(data.levelsToNewElement[i])};
        }
    }
    return {};
}

}  // namespace game
