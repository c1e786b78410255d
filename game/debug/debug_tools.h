#pragma once

#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

// The cheats of the testers' panel, one public operation per button: items, keys and levels
// granted at once, the run's speed and place changed, the save wiped.
class DebugTools : public engine::Component {
public:
    // The statistics overlay, shown and hidden together with the run's HUD.
    engine::assets::Link<engine::GameObject> debugInfo;
    // The speeds SetSpeed gives the player in turn.
    std::vector<float> characterSpeeds;

    // How far before the fight MovePlayerToFinish puts the player.
    static constexpr float kFinishApproach = 45.0f;

    void AddSkin();
    void AddHat();
    void AddElement();
    void AddAllSkins();
    void AddAllHats();
    void AddAllElements();
    void SetHudEnable();
    void SetSpeed();
    void NextLevel();
    void ReloadLevel();
    void MovePlayerToFinish();
    void ResetGamePrefs();
    void AddKeys();

private:
    int _currentSpeedIndex = 0;
    bool _isHudDisabled = false;
};

}  // namespace game
