/*
 * Reads the saved level once at Start, takes its place within the location from the level
 * sequence, and fills in the two pictures and the dots.
 */
#include "game/ui/location_progress.h"

#include "game/persistence/player_data.h"
#include "game/scenes/scene_controller.h"

namespace game {

void LocationProgress::Start() {
    SceneController* scenes = SceneController::Instance();
    LevelSequenceSetup* sequence = scenes ? scenes->LevelSequence() : nullptr;
    if (sequence == nullptr) return;
    const int level = PlayerData::Instance().level.Value();
    sequence->GetLevel(level);  // places the sequence on the level's location
    const int current = sequence->GetLocationLevelIndex(level);
    const int count = sequence->GetLocationLevelsCount();
    if (currentImage) currentImage->sprite = sequence->GetCurrentLocationImage();
    if (nextImage) nextImage->sprite = sequence->GetNextLocationImage();
    // The pictures are already set by now, so a missing dot factory or parent costs only the row.
    if (!levelIndicator || !indicatorsTransform) return;
    // With five levels and current at 2, dots 0 and 1 are passed, 2 is current, 3 and 4 are
    // future.
    for (int k = 0; k < count; ++k) {
        LevelIndicator& dot = levelIndicator(indicatorsTransform->transform());
        dot.SetState(k < current    ? LevelIndicator::State::Passed
                     : k == current ? LevelIndicator::State::Current
                                    : LevelIndicator::State::Future);
    }
}

}  // namespace game
