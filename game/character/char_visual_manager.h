#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/character/skin_manager.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_element.h"
#include "game/core/e_skin.h"

namespace game {

class CharArmatureSetup;
class HeroController;

// What the fighter looks like: the skin loaded from the scene's SkinsLibrary under this object,
// following the rig, with its element layers and hat. A fighter made where no skins library is
// loaded keeps the look it was built with and only hands it the layers.
class CharVisualManager : public engine::Component {
public:
    engine::assets::Link<CharArmatureSetup> charArmatureSetup;
    bool isUseRootMotion = false;
    engine::assets::Link<engine::GameObject> rootMotionTransform;

    template <class V>
    void Reflect(V& v) {
        v("charArmatureSetup", charArmatureSetup);
        v("isUseRootMotion", isUseRootMotion);
        v("rootMotionTransform", rootMotionTransform);
    }

    virtual engine::Task<void> Initiate(ESkin skin, const std::vector<EElement>& elements,
                                        const std::vector<float>& amounts,
                                        const std::string& hatId);
    // Loads the skin when it is not the one worn, then initiates the skin worn (rig, layers,
    // hat). A skin that cannot be loaded fails the task and the skin worn stays.
    virtual engine::Task<void> ReloadSkin(ESkin newSkin);
    // Nothing happens for the hat already worn.
    virtual engine::Task<void> EquipHat(const std::string& hatId);
    // The skin's effects stop when the fighter dies; the skins have none of their own yet.
    void DisableVfx() {}

    // The layers' new targets (fractions of a full layer), kept so that a skin put on later
    // starts with the same layers.
    void SetElements(float layer01, float layer02);
    ECharMoveState GetMoveState(int layer) const;

    const std::vector<EElement>& Elements() const { return _elements; }
    const std::vector<float>& Amounts() const { return _amounts; }
    const std::string& CurrentHat() const { return _currentHat; }
    ESkin CurrentSkin() const { return _currentSkin; }
    SkinManager* Skin() const { return _skinManager.Get(); }

private:
    engine::Coroutine RunReloadSkin(ESkin newSkin, engine::TaskSource<void> done);
    engine::Coroutine LoadSkin(ESkin newSkin, engine::Result<void>& loaded);
    // The look built with a fighter that has no skin to load.
    HeroController* BuiltLook() const;
    CharArmatureSetup* Rig() const;
    // The skin and hat now worn, in the run's trace.
    void TraceLook() const;

    engine::Handle<SkinManager> _skinManager;
    std::vector<EElement> _elements;
    std::vector<float> _amounts;
    ESkin _currentSkin = ESkin::None;
    std::string _currentHat;
    engine::Task<void> _reloading = engine::Task<void>::FromResult({});
};

}  // namespace game
