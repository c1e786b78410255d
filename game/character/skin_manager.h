#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "game/core/e_char_move_state.h"
#include "game/core/e_element.h"

namespace engine {
class Transform;
}

namespace game {

class CharArmatureSetup;
class CharSlotsController;
class CopyPose;
class HeroController;

// The root of a loaded skin: it follows the fighter's rig, wears the element layers and, when
// it has head slots, a hat.
class SkinManager : public engine::Component {
public:
    engine::assets::Link<CopyPose> copyPose;
    engine::assets::Link<HeroController> heroController;
    engine::assets::Link<CharSlotsController> slotsController;  // optional

    template <class V>
    void Reflect(V& v) {
        v("copyPose", copyPose);
        v("heroController", heroController);
        v("slotsController", slotsController);
    }

    // Follows rig (or, with useRootMotion, motionTransform for the root) from now on, shows
    // the layers and puts on the hat.
    engine::Task<void> Initiate(const std::vector<EElement>& elements,
                                const std::vector<float>& amounts, CharArmatureSetup* rig,
                                bool useRootMotion, engine::Transform* motionTransform,
                                const std::string& hatId);
    engine::Task<void> EquipHat(const std::string& hatId);
    void SetElements(float layer01, float layer02);
    ECharMoveState GetMoveState(int layer) const;
};

}  // namespace game
