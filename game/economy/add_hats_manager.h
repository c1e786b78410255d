#pragma once

#include <optional>
#include <string>

#include "game/core/scene_singleton.h"
#include "game/economy/item_data.h"
#include "game/remote/add_hats_manager_data.h"
#include "game/remote/remote_setup.h"

#include "engine/core/connections.h"

namespace game {

// Decides on which levels a hat lies on the road for the fighter to try on, remembers whether
// it was picked up, and moves the hat pointer on once such a level is won.
class AddHatsManager : public SceneSingleton<AddHatsManager> {
public:
    // The remote record over the authored one (this manager's own, else the start-up scene's),
    // read once. A table without entries, or with an entry below 1, names no hat levels that
    // can be counted: the authored table is used instead (and with no usable one, no level is a
    // hat level), with one warning.
    RemoteSetup<AddHatsManagerData> setup{&BrennikGameConfig::addHatsManager, "addHatsManager",
                                          &DefaultRemoteData::addHatsManagerSetup,
                                          &CheckLevelsToNewHat};

    const AddHatsManagerData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const AddHatsManagerData& CurrentSetupData() { return setup.CurrentSetupData(); }

    // The stored level ends one of the table's spans, or is a further multiple of its last.
    bool IsHatAvailableOnLevel();
    // The hat to lay on the road this level, or none.
    std::optional<ItemData> TryGetCurrentHat();
    // The fighter touched the road hat: it wears the hat now; the new-hat screen grants it.
    void OpenCurrentHat();

    bool IsHatOpened() const { return _isHatOpened; }
    const std::optional<ItemData>& CurrentHat() const { return _currentHat; }

protected:
    void Start() override;

private:
    static std::string CheckLevelsToNewHat(const AddHatsManagerData& data);
    void OnLevelChanged(const int& level);

    bool _isHatOpened = false;
    bool _isHatAvailableOnLevel = false;
    engine::Connections _connections;
    std::optional<ItemData> _currentHat;
};

}  // namespace game
