#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/ui_animation.h"

namespace game {

// A button bound to a rewarded advert placement. It shows whether an advert is ready, asking
// again every 0.2 s while it is shown, and refuses politely when none is: a press without an
// advert shows the no-adverts message for 2 s and does nothing else.
class RewardButton : public engine::Component {
public:
    engine::assets::Link<engine::GameObject> activeState;
    engine::assets::Link<engine::GameObject> inactiveState;
    engine::assets::Link<engine::ui::Image> buttonBackground;
    std::string inactiveBackgroundSprite;
    engine::assets::Link<engine::ui::Image> icon;
    engine::Color inactiveIconColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::assets::Link<engine::GameObject> noAdsMessage;
    engine::assets::Link<engine::ui::Button> button;
    // Optional: an attention animation that runs only while an advert is ready.
    engine::assets::Link<UiAnimation> buttonAnimation;
    // Written by the screen that uses the button, before it is pressed.
    std::string placement;
    // What a press does while an advert is ready.
    std::function<void()> OnClickAction;

    // Sets the placement and shows at once whether its advert is ready.
    void Initialize(std::string advertPlacement);
    // The button's click.
    void OnClickReward();
    void SetState(bool newState);
    bool state() const { return _state; }

    template <class V>
    void Reflect(V& v) {
        v("activeState", activeState);
        v("inactiveState", inactiveState);
        v("buttonBackground", buttonBackground);
        v("inactiveBackgroundSprite", inactiveBackgroundSprite);
        v("icon", icon);
        v("inactiveIconColor", inactiveIconColor);
        v("noAdsMessage", noAdsMessage);
        v("button", button);
        v("buttonAnimation", buttonAnimation);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshState();
    engine::Coroutine CheckAdsAvailability();
    void ShowNoAdsMessage();
    engine::Coroutine HideNoAdsMessageLater();
    void HideNoAdsMessage();

    bool _state = false;
    std::string _activeBackgroundSprite;
    engine::Color _activeIconColor;
    std::optional<engine::CoroutineId> _noAdsMessageTimer;
    engine::Connections _connections;
};

}  // namespace game
