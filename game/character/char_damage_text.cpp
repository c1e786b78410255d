#include "game/character/char_damage_text.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/ui_layer.h"

namespace game {

std::string CharDamageText::DamageLabel(float damage) {
    return std::to_string(engine::math::RoundToInt(damage));
}

void CharDamageText::OnEnable() {
    if (Character* fighter = character.get()) {
        _damaged = fighter->OnDamaged.Subscribe<&CharDamageText::OnDamaged>(this);
    }
}

void CharDamageText::OnDisable() {
    _damaged.Reset();
    // Disabling ends the timed removals (they are this component's coroutines), so the numbers
    // still showing go now rather than staying on screen for good.
    for (const engine::ObjectHandle& shown : std::exchange(_shown, {})) {
        if (engine::GameObject* text = shown.Get()) world().Destroy(*text);
    }
}

void CharDamageText::OnDamaged(float damage) {
    engine::ui::RectTransform* layer = UILayer::RectTransform();
    const engine::render::Camera* camera = engine::render::Camera::main(world());
    const Character* fighter = character.get();
    if (layer == nullptr || camera == nullptr || fighter == nullptr) return;

    const engine::Vector2 screen = world().input().screenSize();
    const engine::Vector3 projected =
        camera->WorldToScreenPoint(fighter->transform().position(), static_cast<int>(screen.x),
                                   static_cast<int>(screen.y)) +
        world().random().InsideUnitSphere() * offsetRadius;

    engine::GameObject& made = world().CreateObject("Damage Text", &layer->transform());
    auto& rect = made.AddComponent<engine::ui::RectTransform>();
    const engine::ui::RectFrame parent = layer->frame();
    rect.anchorMin = rect.anchorMax = engine::Vector2{0.0f};
    rect.sizeDelta = textTemplate.size;
    rect.anchoredPosition =
        (engine::Vector2{projected.x, projected.y} - parent.rect.min()) / parent.unit;

    auto& label = made.AddComponent<engine::ui::Text>();
    label.text = DamageLabel(damage);
    label.color = textTemplate.color;
    label.raycastTarget = false;
    label.settings.fontSize = textTemplate.fontSize;
    label.settings.wrap = false;
    label.settings.horizontal = engine::ui::HorizontalAlignment::Center;
    label.settings.vertical = engine::ui::VerticalAlignment::Middle;
    if (textTemplate.bold) label.fontName = "fonts/DejaVuSans-Bold";
    _shown.push_back(made.handle());
    StartCoroutine(RemoveAfter(made.handle(), time));
}

engine::Coroutine CharDamageText::RemoveAfter(engine::ObjectHandle text, float seconds) {
    co_await engine::WaitSeconds(seconds);
    std::erase(_shown, text);
    if (engine::GameObject* made = text.Get()) world().Destroy(*made);
}

}  // namespace game
