#include "game/ui/reward_button_maker.h"

#include "engine/core/game_object.h"
#include "game/ui/ui_kit.h"

namespace game::ui_kit {

RewardButton& MakeRewardButton(const std::string& name, engine::Transform& screen,
                               const std::string& text, engine::Color color, float y) {
    const engine::Vector2 size{680.0f, 160.0f};
    engine::ui::Button& button = MakeButton(name, screen, text, color, kTop, {0.0f, y}, size);
    engine::Transform& face = button.transform();
    // The caption moves over to make room for the advert mark on the left.
    auto& caption = *button.gameObject()
                         .GetComponentInChildren<engine::ui::Text>(true)
                         ->GetComponent<engine::ui::RectTransform>();
    caption.anchoredPosition.x = 50.0f;
    caption.sizeDelta.x = size.x - 200.0f;
    engine::ui::RectTransform& ready =
        Element("Ready", face, {0.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 84.0f});
    engine::ui::Image& advert = Fill(ready, palette::kText, "symbol:▶");
    engine::ui::Text& unavailable = Label("NotReady", face, "no advert yet", 26.0f, {0.5f, 0.0f},
                                          {0.0f, 17.0f}, {600.0f, 30.0f});
    engine::ui::Text& message = Label("NoAdsMessage", screen, "No advert is ready. Try again soon.",
                                      40.0f, kTop, {0.0f, y - 120.0f}, {900.0f, 60.0f});
    message.gameObject().SetActive(false);
    auto& reward = button.gameObject().AddComponent<RewardButton>();
    reward.activeState.Bind(ready.gameObject());
    reward.inactiveState.Bind(unavailable.gameObject());
    reward.buttonBackground.Bind(button.gameObject());
    reward.inactiveBackgroundSprite = "rounded";
    reward.icon.Bind(advert.gameObject());
    reward.noAdsMessage.Bind(message.gameObject());
    reward.button.Bind(button.gameObject());
    return reward;
}

}  // namespace game::ui_kit
