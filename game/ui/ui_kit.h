#pragma once

#include <string>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Small makers for screens built in code, in canvas units of the 1080 x 1920 reference. An
// element is placed by its centre, relative to an anchor point of its parent (fractions of the
// parent: {0.5, 1} is the middle of the top edge).
namespace game::ui_kit {

namespace palette {
inline constexpr engine::Color kShade{0.05f, 0.06f, 0.10f, 0.88f};
inline constexpr engine::Color kPanel{0.16f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.80f, 0.22f, 1.0f};
inline constexpr engine::Color kGreen{0.22f, 0.74f, 0.36f, 1.0f};
inline constexpr engine::Color kBlue{0.23f, 0.52f, 0.93f, 1.0f};
inline constexpr engine::Color kRed{0.88f, 0.28f, 0.26f, 1.0f};
inline constexpr engine::Color kGrey{0.45f, 0.47f, 0.52f, 1.0f};
}  // namespace palette

// Anchors, as fractions of the parent's rect.
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};

engine::ui::RectTransform& Element(const std::string& name, engine::Transform& parent,
                                   engine::Vector2 anchor, engine::Vector2 position,
                                   engine::Vector2 size);
// Covers the whole parent.
engine::ui::RectTransform& FullScreen(const std::string& name, engine::Transform& parent);
// A hidden full-screen screen object with a shade that keeps touches off the game below.
engine::ui::RectTransform& ShadedScreen(const std::string& name, engine::Transform& parent);
engine::ui::Image& Fill(engine::ui::RectTransform& element, engine::Color color,
                        const std::string& sprite = {});
engine::ui::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                        float fontSize, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size, bool bold = false,
                        engine::Color color = palette::kText);
// A coloured button with a centred caption; its object carries the name the bot presses.
engine::ui::Button& MakeButton(const std::string& name, engine::Transform& parent,
                               const std::string& caption, engine::Color color,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size);

}  // namespace game::ui_kit
