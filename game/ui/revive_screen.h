#pragma once

#include <functional>

#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/reward_button.h"
#include "game/ui/ui_screen_with_intent.h"

namespace game {

// Offers the beaten fighter one revive for an advert while a countdown runs. Its intent is
// what declining does; running out of time and the no button both decline. The first answer
// counts: after it the screen takes no other press.
class ReviveScreen : public UIScreenWithIntent<std::function<void()>> {
public:
    engine::assets::Link<engine::ui::Image> fillSprite;
    engine::assets::Link<engine::ui::Text> fillText;
    float reviveTime = 5.0f;
    engine::assets::Link<RewardButton> reviveButton;
    engine::assets::Link<engine::ui::Button> noButton;

    void Show() override;
    void OnClickReviveButton();
    // The player has revived, declined or run out of time.
    bool isAnswered() const { return _isAnswered; }

    template <class V>
    void Reflect(V& v) {
        v("fillSprite", fillSprite);
        v("fillText", fillText);
        v("reviveTime", reviveTime);
        v("reviveButton", reviveButton);
        v("noButton", noButton);
    }

protected:
    void Awake() override;

private:
    engine::Coroutine UpdateTimer(std::function<void()> onFinish);
    void Decline();
    void OnReviveAdvertClosed(bool rewarded);

    float _currentReviveTime = 0.0f;
    float _maxReviveTime = 0.0f;
    bool _isAnswered = false;
    engine::Connections _connections;
};

}  // namespace game
