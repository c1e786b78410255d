#pragma once

#include <optional>

#include "game/core/scene_singleton.h"
#include "game/economy/item_data.h"
#include "game/remote/add_hats_manager_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// Decides on which levels a hat lies on the road for the fighter to try on, remembers whether
// it was picked up, and moves the hat pointer on once such a level is won.
class AddHatsManager : public SceneSingleton<AddHatsManager> {
public:
    RemoteSetup<AddHatsManagerData> setup{&BrennikGameConfig::addHatsManager, "addHatsManager"};

    // The authored record: this manager's own, else the start-up scene's.
    const AddHatsManagerData& DefaultSetupData() const;
    // The remote record over the authored one, read once. A table without entries, or with an
    // entry below 1, names no hat levels that can be counted: the authored table is used
    // instead (and with no usable one, no level is a hat level), with one warning.
    const AddHatsManagerData& CurrentSetupData();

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
    void OnDestroy() override;

private:
    void OnLevelChanged(const int& level);

    bool _isHatOpened = false;
    bool _isHatAvailableOnLevel = false;
    bool _isSubscribed = false;
    std::optional<ItemData> _currentHat;
    const AddHatsManagerData* _validated = nullptr;
};

}  // namespace game
