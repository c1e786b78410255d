#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/task.h"

namespace game {

class CharHeadSlot;
class HeroController;

// A skin's head slots: a hat goes into the slot its setup names, the others are emptied, and
// the hair hides under a hat that marks a cut plane.
class CharSlotsController : public engine::Component {
public:
    engine::assets::Link<HeroController> heroController;
    std::vector<engine::assets::Link<CharHeadSlot>> hatHeadSlots;

    template <class V>
    void Reflect(V& v) {
        v("heroController", heroController);
        v("hatHeadSlots", hatHeadSlots);
    }

    // An id the wear library does not know leaves the worn hats as they are. Of overlapping
    // requests the latest one is worn.
    engine::Task<void> EquipHat(const std::string& id);

private:
    engine::Coroutine RunEquipHat(std::string id, int slotIndex, int request,
                                  engine::TaskSource<void> done);

    int _requests = 0;
};

}  // namespace game
