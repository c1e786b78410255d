#include "app/error_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {
constexpr int kAboveEverything = 1000;  // the fader and the skins room preview included
constexpr float kMargin = 60.0f;        // in the canvas's 1080-wide units
// The failure may be the text font itself: the message goes out in the first one that reads.
constexpr const char* kFonts[] = {"fonts/DejaVuSans", "fonts/DejaVuSans-Bold"};

void UseAFontThatReads(engine::World& world, engine::ui::Text& text) {
    auto* library = world.FindObjectOfType<engine::ui::FontLibrary>(true);
    if (library == nullptr) return;
    for (const char* name : kFonts) {
        if (library->Get(name) != nullptr) {
            text.fontName = name;
            return;
        }
    }
}
}  // namespace

void ShowErrorScreen(engine::World& world, const std::string& message) {
    engine::GameObject& canvas = world.CreateObjectInScene("Error Screen", world.persistentScene());
    canvas.AddComponent<engine::ui::RectTransform>().Stretch();
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = kAboveEverything;
    canvas.AddComponent<engine::ui::CanvasScaler>().matchWidthOrHeight = 0.5f;
    auto& cover = canvas.AddComponent<engine::ui::Image>();
    cover.color = {0.08f, 0.08f, 0.1f, 1.0f};

    engine::GameObject& label = world.CreateObject("Message", &canvas.transform());
    auto& box = label.AddComponent<engine::ui::RectTransform>();
    box.Stretch();
    box.sizeDelta = {-2.0f * kMargin, -2.0f * kMargin};
    auto& text = label.AddComponent<engine::ui::Text>();
    text.text = "The game cannot go on\n\n" + message;
    text.color = {1.0f, 0.85f, 0.8f, 1.0f};
    text.settings.fontSize = 36.0f;
    text.settings.horizontal = engine::ui::HorizontalAlignment::Center;
    text.settings.vertical = engine::ui::VerticalAlignment::Middle;
    UseAFontThatReads(world, text);
}

}  // namespace app
