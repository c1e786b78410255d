#include "game/ui/reward_button_maker.h"

#include "engine/core/game_object.h"
#include "game/ui/ui_kit.h"

namespace game::ui_kit {

RewardButton& MakeRewardButton(const std::string& name, engine::Transform& parent,
                               const std::string& text, engine::Color color, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::ui::Button& button = MakeButton(name, parent, text, color, anchor, position, size);
    engine::Transform& face = button.transform();
    // The caption moves over to make room for the advert mark on the left, and keeps to the
    // middle band, clear of the tag.
    auto& caption = *button.gameObject()
                         .GetComponentInChildren<engine::ui::Text>(true)
                         ->GetComponent<engine::ui::RectTransform>();
    caption.SetAnchoredPosition({50.0f, caption.anchoredPosition().y});
    caption.SetSizeDelta({size.x - 200.0f, 96.0f});
    engine::ui::RectTransform& ready =
        Element("Ready", face, {0.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 84.0f});
    engine::ui::Image& advert = Fill(ready, palette::kText, "symbol:▶");
    // While no advert is ready, a tag across the bottom edge says so.
    engine::ui::RectTransform& unavailable =
        Element("NotReady", face, {0.5f, 0.0f}, {}, {330.0f, 50.0f});
    Fill(unavailable, palette::kPanel, "rounded").SetRaycastTarget(false);
    Label("Note", unavailable.transform(), "no advert yet", 32.0f, kCentre, {}, {310.0f, 46.0f},
          true);
    // Below the tag and above whatever button comes next.
    engine::ui::Text& message =
        Label("NoAdsMessage", parent, "No advert is ready. Try again soon.", 36.0f, anchor,
              {position.x, position.y - size.y * 0.5f - 56.0f}, {900.0f, 44.0f});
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

RewardButton& MakeRewardButton(const std::string& name, engine::Transform& screen,
                               const std::string& text, engine::Color color, float y) {
    return MakeRewardButton(name, screen, text, color, kTop, {0.0f, y}, {680.0f, 160.0f});
}

}  // namespace game::ui_kit
