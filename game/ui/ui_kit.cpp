/*
 * Builds canvas objects in code. Element creates a child object with a centred RectTransform, and
 * the other makers start from one: Fill puts an image on it, Label a text, and MakeButton an
 * image, a Button and a caption child. The reference returned is to a component of the new object,
 * so a caller can go on adjusting it.
 */
#include "game/ui/ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::ui_kit {

engine::ui::RectTransform& Element(const std::string& name, engine::Transform& parent,
                                   engine::Vector2 anchor, engine::Vector2 position,
                                   engine::Vector2 size) {
    // The new object joins the world its parent lives in, so the parent must already belong to
    // one.
    engine::GameObject& object = parent.gameObject().world().CreateObject(name, &parent);
    auto& element = object.AddComponent<engine::ui::RectTransform>();
    element.SetAnchors(anchor);
    element.SetPivot(kCentre);
    element.SetAnchoredPosition(position);
    element.SetSizeDelta(size);
    return element;
}

engine::ui::RectTransform& FullScreen(const std::string& name, engine::Transform& parent) {
    // The zero position and size are only a start: Stretch then makes the element cover its
    // parent.
    engine::ui::RectTransform& element = Element(name, parent, kCentre, {}, {});
    element.Stretch();
    return element;
}

engine::ui::RectTransform& ShadedScreen(const std::string& name, engine::Transform& parent) {
    engine::ui::RectTransform& root = FullScreen(name, parent);
    // Hidden from the start; nothing here activates it again, so the owner has to, as
    // UIScreen::Show does.
    root.gameObject().SetActive(false);
    Fill(root, palette::kShade);
    return root;
}

engine::ui::Image& Fill(engine::ui::RectTransform& element, engine::Color color,
                        const std::string& sprite) {
    auto& image = element.gameObject().AddComponent<engine::ui::Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

engine::ui::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                        float fontSize, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size, bool bold, engine::Color color) {
    engine::ui::RectTransform& element = Element(name, parent, anchor, position, size);
    auto& label = element.gameObject().AddComponent<engine::ui::Text>();
    label.text = text;
    label.color = color;
    // Text takes no touches, so a caption does not catch the press meant for the button beneath
    // it.
    label.SetRaycastTarget(false);
    label.settings.fontSize = fontSize;
    // With the largest size equal to the wanted one, best fit can shrink a long text but not
    // enlarge a short one.
    label.settings.maxSize = fontSize;
    label.settings.bestFit = true;
    label.settings.horizontal = engine::ui::HorizontalAlignment::Center;
    label.settings.vertical = engine::ui::VerticalAlignment::Middle;
    if (bold) label.fontName = "fonts/DejaVuSans-Bold";
    return label;
}

engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent,
                               const std::string& caption, engine::Color color,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::ui::RectTransform& element = Element(name, parent, anchor, position, size);
    Fill(element, color, "rounded");
    auto& button = element.gameObject().AddComponent<engine::ui::Button>();
    // The caption scales with the button: 400 x 100 gives font size 42 and a 360 x 80 text box. A
    // button must be wider than 40 and taller than 20 to leave the box any area.
    engine::ui::Text& label = Label(name + "Caption", element.transform(), caption, size.y * 0.42f,
                                    kCentre, {}, {size.x - 40.0f, size.y - 20.0f}, true);
    label.settings.wrap = false;  // one line, made smaller to fit

    return button;
}

}  // namespace game::ui_kit
