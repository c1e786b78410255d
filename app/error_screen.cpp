/*
 * Builds one full-screen canvas from code, with a dark opaque image and a text label inside it, to
 * show load failures in place of the game. The text is composed once, when the screen is made, so
 * failures that arrive later do not appear. The font is picked last, from those the world's font
 * library can supply.
 */
#include "app/error_screen.h"

#include <cstddef>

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
constexpr std::size_t kMostListed = 6;
constexpr float kLargestText = 36.0f;
constexpr float kSmallestText = 18.0f;
// The failure may be the text font itself: the message goes out in the first one that reads.
constexpr const char* kFonts[] = {"fonts/DejaVuSans", "fonts/DejaVuSans-Bold"};

// Asks the library for each candidate in turn and keeps the first that loads. With no library, or
// no readable font, the text keeps the font name it already had.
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

// The first failures, one paragraph each, and how many more there are.
std::string Listed(const std::vector<std::string>& failures) {
    std::string listed = "The game cannot go on";
    for (std::size_t i = 0; i < failures.size() && i < kMostListed; ++i) {
        listed += "\n\n" + failures[i];
    }
    // With 8 failures the loop lists 6 and this adds "and 2 more"; with exactly 6 nothing is
    // added. The test also keeps the unsigned subtraction from wrapping.
    if (failures.size() > kMostListed) {
        listed += "\n\nand " + std::to_string(failures.size() - kMostListed) +
                  " more, every one in the game's error output";
    }
    return listed;
}
}  // namespace

void ShowErrorScreen(engine::World& world, const std::vector<std::string>& failures) {
    // Made in the persistent scene, so it does not belong to the level being played.
    engine::GameObject& canvas = world.CreateObjectInScene("Error Screen", world.persistentScene());
    canvas.AddComponent<engine::ui::RectTransform>().Stretch();
    canvas.AddComponent<engine::ui::Canvas>().SetSortOrder(kAboveEverything);
    canvas.AddComponent<engine::ui::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    auto& cover = canvas.AddComponent<engine::ui::Image>();
    cover.color = {0.08f, 0.08f, 0.1f, 1.0f};

    engine::GameObject& label = world.CreateObject("Message", &canvas.transform());
    auto& box = label.AddComponent<engine::ui::RectTransform>();
    box.Stretch();
    // The box is stretched to its parent, so a negative size delta shrinks it: 120 units less each
    // way leaves 60 on every side.
    box.SetSizeDelta({-2.0f * kMargin, -2.0f * kMargin});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.text = Listed(failures);
    text.color = {1.0f, 0.85f, 0.8f, 1.0f};
    text.settings.fontSize = kLargestText;
    text.settings.bestFit = true;
    text.settings.minSize = kSmallestText;
    text.settings.maxSize = kLargestText;
    text.settings.horizontal = engine::ui::HorizontalAlignment::Center;
    text.settings.vertical = engine::ui::VerticalAlignment::Middle;
    UseAFontThatReads(world, text);
}

}  // namespace app
