/*
 * Assembles a row of keys and sets up its KeysPanel before letting it wake. The panel receives
 * MakeKey as its template and calls it for each place it needs. The gold parts of a key all hang
 * from one image, so the panel shows or hides a whole key by scaling that image.
 */
#include "game/ui/keys_panel_maker.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "game/ui/ui_kit.h"

namespace game::ui_kit {
namespace {

constexpr float kKeySize = 96.0f;
constexpr float kKeySpacing = 24.0f;
constexpr engine::Color kPlace{0.05f, 0.06f, 0.10f, 0.75f};

engine::ui::Image& Part(const char* name, engine::Transform& parent, engine::Vector2 position,
                        engine::Vector2 size, const std::string& sprite = {}) {
    engine::ui::Image& part =
        Fill(Element(name, parent, kCentre, position, size), palette::kGold, sprite);
    part.SetRaycastTarget(false);
    return part;
}

// An empty round place; the key in it is a ring with a toothed shaft, laid across.
engine::GameObject& MakeKey(engine::Transform& row) {
    engine::ui::RectTransform& place = Element("Key", row, kCentre, {}, {kKeySize, kKeySize});
    Fill(place, kPlace, "symbol: ").SetRaycastTarget(false);
    // KeysPanel takes the first image below the place as the filled key, so this one has to come
    // before any other image there; the shaft and teeth are its children and scale with it.
    engine::ui::Image& bow =
        Part("Filled", place.transform(), {-22.0f, 0.0f}, {40.0f, 40.0f}, "outline: ");
    engine::Transform& key = bow.transform();
    Part("Shaft", key, {34.0f, 0.0f}, {40.0f, 10.0f});
    Part("Tooth", key, {44.0f, -10.0f}, {8.0f, 14.0f});
    Part("Tooth2", key, {32.0f, -9.0f}, {8.0f, 10.0f});
    return place.gameObject();
}

}  // namespace

KeysPanel& MakeKeysPanel(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                         engine::Vector2 position) {
    // Four places fit the width, at 4 * 96 + 3 * 24 = 456 of 460 units.
    engine::ui::RectTransform& row = Element(name, parent, anchor, position, {460.0f, 120.0f});
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(kKeySpacing);
    layout.SetChildAlignment(engine::ui::ChildAlignment::MiddleCenter);
    auto& group = row.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Lets presses pass through to whatever lies under the row.
    group.SetBlocksRaycasts(false);
    // The keys are made when the row wakes, so it wakes only once it knows how.
    row.gameObject().SetActive(false);
    auto& panel = row.gameObject().AddComponent<KeysPanel>();
    panel.keyTemplate = MakeKey;
    panel.canvasGroup.Bind(row.gameObject());
    row.gameObject().SetActive(true);
    return panel;
}

}  // namespace game::ui_kit
