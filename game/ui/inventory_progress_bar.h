#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/fill_animation.h"
#include "game/ui/ui_screen.h"

namespace game {

// How far the player has come towards the next element or skin: after a pause the fill moves
// from the old fraction to the new one, with the percentage beside it.
class InventoryProgressBar : public UIScreen {
public:
    engine::assets::Link<engine::ui::Image> itemIcon;
    engine::assets::Link<engine::ui::Image> itemBar;
    engine::assets::Link<engine::ui::Text> itemBarText;
    float animationDelay = 0.3f;
    float animationTime = 0.8f;
    EasingFunctions animFunction = EasingFunctions::QuadraticEaseOut;

    // Shows currentPosition at once and starts the move to targetPosition.
    void Initiate(float currentPosition, float targetPosition, const std::string& element);

    template <class V>
    void Reflect(V& v) {
        v("itemIcon", itemIcon);
        v("itemBar", itemBar);
        v("itemBarText", itemBarText);
        v("animationDelay", animationDelay);
        v("animationTime", animationTime);
        v("animFunction", animFunction);
    }

private:
    void Process(float currentPosition, float targetPosition);
};

}  // namespace game
