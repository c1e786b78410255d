#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "game/core/e_skin.h"

namespace game {

class CharVisualManager;

// A showcase figure: shows a skin with the player's hat (or the default hat) and tries hats on.
class CharSkinView : public engine::Component {
public:
    engine::assets::Link<CharVisualManager> charVisualManager;

    template <class V>
    void Reflect(V& v) {
        v("charVisualManager", charVisualManager);
    }

    engine::Task<void> ShowSkin(ESkin skin, bool isShowHat);
    engine::Task<void> ShowHat(const std::string& hatId);
};

}  // namespace game
