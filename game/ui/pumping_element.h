#pragma once

#include <string>
#include <string_view>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pumping_type.h"
#include "game/persistence/date.h"
#include "game/ui/ui_animation.h"

namespace game {

// One upgrade button of the start screen: buys a level of health or damage with money, or, when
// the level cannot be afforded and an advert is offered, for a rewarded advert. Every purchase
// has all the buttons recalculate their prices and looks.
class PumpingElement : public engine::Component {
public:
    // What the background shows in each state: a sprite and its tint.
    struct Look {
        std::string sprite;
        engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

        template <class V>
        void Reflect(V& v) {
            v("sprite", sprite);
            v("color", color);
        }
    };

    engine::assets::Link<engine::ui::Button> moneyButton;
    engine::assets::Link<engine::ui::Button> advertisingButton;
    engine::assets::Link<UiAnimation> animation;          // one-shot, on a purchase
    engine::assets::Link<UiAnimation> constantAnimation;  // looping, while it can be had
    engine::assets::Link<engine::ui::Text> priceTMP;
    engine::assets::Link<engine::ui::Text> level;
    engine::assets::Link<engine::ui::Image> moneyImage;
    engine::assets::Link<engine::ui::Image> icon;
    engine::assets::Link<engine::ui::Image> background;
    Look backgroundAdvertisingSprite;
    Look backgroundOnSprite;
    Look backgroundOffSprite;
    std::string healthSprite;
    std::string damageSprite;
    std::string healthOffSprite;
    std::string damageOffSprite;
    std::string moneyOnSprite;
    std::string moneyOffSprite;
    PumpingType pumpingType = PumpingType::NONE;
    float animationTime = 0.3f;

    // The rewarded placement of its upgrade; "none" for the others.
    std::string_view RewardPumpingKey() const;
    bool isAnimate() const { return _isAnimate; }

    void Setup(PumpingType type, int price, bool isAdvert);
    void Recalculate();
    void OnClick();
    void ShowRewarded();
    // The advert-paid upgrade was taken: its cool-down runs from the saved moment.
    void SetAmount(const save::Date& date);
    void ChekReward();
    void SetAnimationEnabled(bool isEnabled);

    template <class V>
    void Reflect(V& v) {
        v("moneyButton", moneyButton);
        v("advertisingButton", advertisingButton);
        v("animation", animation);
        v("constantAnimation", constantAnimation);
        v("priceTMP", priceTMP);
        v("level", level);
        v("moneyImage", moneyImage);
        v("icon", icon);
        v("background", background);
        v("backgroundAdvertisingSprite", backgroundAdvertisingSprite);
        v("backgroundOnSprite", backgroundOnSprite);
        v("backgroundOffSprite", backgroundOffSprite);
        v("healthSprite", healthSprite);
        v("damageSprite", damageSprite);
        v("healthOffSprite", healthOffSprite);
        v("damageOffSprite", damageOffSprite);
        v("moneyOnSprite", moneyOnSprite);
        v("moneyOffSprite", moneyOffSprite);
        v("pumpingType", pumpingType);
        v("animationTime", animationTime);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Timer(int duration);
    void OnRewardClosed(bool rewarded);
    void SetBackground(const Look& look);
    void SetMoneySprite(const std::string& sprite);

    bool _isAnimate = false;
    bool _isAdvertOpen = false;
    engine::Connections _buttonConnections;
    engine::Connections _connections;  // while enabled
    engine::CoroutineId _timer{};
};

}  // namespace game
