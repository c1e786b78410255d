#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/state_switcher.h"
#include "game/ui/fill_animation.h"

namespace game {

// A one-panel result: a win or lose header, the element bar with its icon on several images,
// the keys, and the upgrade hint after a loss.
class Result : public engine::Component {
public:
    engine::assets::Link<engine::GameObject> elementBar;
    engine::assets::Link<engine::GameObject> keysPanel;
    std::vector<engine::assets::Link<engine::ui::Image>> itemIcons;
    engine::assets::Link<engine::ui::Image> itemBar;
    engine::assets::Link<engine::ui::Text> itemBarText;
    // State 0 is the win header, 1 the lose header.
    engine::assets::Link<StateSwitcher> headerSwitcher;
    engine::assets::Link<engine::GameObject> pumpingDescription;
    float animationDelay = 0.3f;
    float animationTime = 0.8f;
    EasingFunctions animFunction = EasingFunctions::QuadraticEaseOut;

    void Initiate(float currentPosition, float targetPosition, const std::string& element);
    void SetHeaderState(bool isWin);

    template <class V>
    void Reflect(V& v) {
        v("elementBar", elementBar);
        v("keysPanel", keysPanel);
        v("itemIcons", itemIcons);
        v("itemBar", itemBar);
        v("itemBarText", itemBarText);
        v("headerSwitcher", headerSwitcher);
        v("pumpingDescription", pumpingDescription);
        v("animationDelay", animationDelay);
        v("animationTime", animationTime);
        v("animFunction", animFunction);
    }

protected:
    void Awake() override;
};

}  // namespace game
