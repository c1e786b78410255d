#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_element.h"
#include "game/core/e_skin.h"

namespace game {

class HeroController;

// What the fighter looks like: its skin, hat and element layers. The fighter only asks it to
// load and to switch; the looks themselves belong to the skins area, which derives its manager
// from this. On its own it has nothing to load, so every request completes at once, and the
// element layers are worn by the look already on the fighter.
class CharVisualManager : public engine::Component {
public:
    virtual engine::Task<void> Initiate(ESkin skin, const std::vector<EElement>& elements,
                                        const std::vector<float>& amounts,
                                        const std::string& hatId);
    virtual engine::Task<void> ReloadSkin(ESkin skin);
    virtual engine::Task<void> EquipHat(const std::string& id);
    // The skin's effects stop when the fighter dies.
    virtual void DisableVfx() {}

    // The layers' new targets (fractions of a full layer), kept so that a skin put on later
    // starts with the same layers.
    void SetElements(float layer01, float layer02);
    ECharMoveState GetMoveState(int layer) const;

    const std::vector<EElement>& Elements() const { return _elements; }
    const std::vector<float>& Amounts() const { return _amounts; }
    const std::string& CurrentHat() const { return _currentHat; }

    template <class V>
    void Reflect(V&) {}

protected:
    // The look of the skin worn now; skins swap, so it is looked up each time.
    HeroController* Look() const;

    std::vector<EElement> _elements;
    std::vector<float> _amounts;
    std::string _currentHat;
};

}  // namespace game
