#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "game/core/e_element.h"
#include "game/core/e_skin.h"

namespace game {

// What the fighter looks like: its skin, hat and element layers. The fighter only asks it to
// load and to switch; the looks themselves belong to the skins area, which derives its manager
// from this. On its own it has nothing to load, so every request completes at once.
class CharVisualManager : public engine::Component {
public:
    virtual engine::Task<void> Initiate(ESkin skin, const std::vector<EElement>& elements,
                                        const std::vector<float>& amounts,
                                        const std::string& hatId);
    virtual engine::Task<void> ReloadSkin(ESkin skin);
    virtual engine::Task<void> EquipHat(const std::string& id);
    // The skin's effects stop when the fighter dies.
    virtual void DisableVfx() {}

    template <class V>
    void Reflect(V&) {}
};

}  // namespace game
