/*
 * Builds the panel's object tree in code and wires its parts together. The root carries the
 * canvas, the DebugTools and the DebugPanel; under it one contents object holds the button column
 * and the statistics overlay, and opening or closing the panel switches that object alone. Each
 * row of the button table becomes a button with its own DebugButton, through which a press reaches
 * the tools on the root. The tools have to exist before the column, which binds to them, and get
 * their link to the overlay once it is built.
 */
#include "game/debug/debug_panel_layout.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/debug/debug_button.h"
#include "game/debug/debug_button_names.h"
#include "game/debug/debug_info.h"
#include "game/debug/debug_tools.h"
#include "game/debug/game_debug_info.h"
#include "game/ui/ui_kit.h"

namespace game {
namespace {

using engine::Vector2;
namespace palette = ui_kit::palette;

// Over every level screen, under the loading fader (100), which keeps presses off the panel
// too while a level is swapped: a level asked for then would be saved but never loaded.
constexpr int kAboveTheScreens = 90;
// The column lies below the money badge and ends above the height the player steers at.
constexpr Vector2 kColumnSize{320.0f, 950.0f};
// Half the width is 160, so a centre 175 in from the right leaves a 15 unit margin; vertically the
// centre is -290 - 475 = -765, which puts the top edge 290 below the screen's top.
constexpr Vector2 kColumnCentre{-175.0f, -290.0f - kColumnSize.y / 2.0f};
constexpr Vector2 kButtonSize{290.0f, 58.0f};
constexpr float kButtonPitch = 65.0f;
// 475 - 85 = 390 above the column's centre, which leaves the top for the scene's name. Thirteen
// buttons end at 390 - 12 * 65 = -390, with a lower edge at -419, inside the column's -475; a
// fourteenth would reach -484 and stick out.
constexpr float kFirstButtonY = kColumnSize.y / 2.0f - 85.0f;
constexpr Vector2 kStatisticsSize{760.0f, 150.0f};
constexpr float kStatisticsFont = 30.0f;

struct PanelButton {
    const char* name;
    const char* caption;
    DebugButton::Operation operation;
    engine::Color color;
};

constexpr engine::Color kItems = palette::kBlue;
constexpr engine::Color kRun = palette::kGreen;
constexpr engine::Color kLevels = palette::kGrey;
constexpr engine::Color kDanger = palette::kRed;

// The order here is the order on the screen, top to bottom, and the colour groups the operations
// by what they touch.
const PanelButton kButtons[] = {
    {debug_buttons::kAddSkin, "ADD SKIN", &DebugTools::AddSkin, kItems},
    {debug_buttons::kAddHat, "ADD HAT", &DebugTools::AddHat, kItems},
    {debug_buttons::kAddElement, "ADD ELEMENT", &DebugTools::AddElement, kItems},
    {debug_buttons::kAddAllSkins, "ALL SKINS", &DebugTools::AddAllSkins, kItems},
    {debug_buttons::kAddAllHats, "ALL HATS", &DebugTools::AddAllHats, kItems},
    {debug_buttons::kAddAllElements, "ALL ELEMENTS", &DebugTools::AddAllElements, kItems},
    {debug_buttons::kAddKeys, "FILL KEYS", &DebugTools::AddKeys, kItems},
    {debug_buttons::kSetHudEnable, "HUD ON/OFF", &DebugTools::SetHudEnable, kRun},
    {debug_buttons::kSetSpeed, "NEXT SPEED", &DebugTools::SetSpeed, kRun},
    {debug_buttons::kMovePlayerToFinish, "TO THE FINISH", &DebugTools::MovePlayerToFinish, kRun},
    {debug_buttons::kNextLevel, "NEXT LEVEL", &DebugTools::NextLevel, kLevels},
    {debug_buttons::kReloadLevel, "RELOAD LEVEL", &DebugTools::ReloadLevel, kLevels},
    {debug_buttons::kResetGamePrefs, "RESET SAVE", &DebugTools::ResetGamePrefs, kDanger},
};

engine::GameObject& PanelCanvas(engine::World& world, engine::Scene& scene) {
    engine::GameObject& root = world.CreateObjectInScene(debug_buttons::kPanel, scene);
    root.AddComponent<engine::ui::RectTransform>();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetSortOrder(kAboveTheScreens);
    canvas.claimsTouches = true;
    auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    return root;
}

void ButtonColumn(engine::Transform& contents, DebugTools& tools) {
    engine::ui::RectTransform& column =
        ui_kit::Element("DebugButtons", contents, ui_kit::kTopRight, kColumnCentre, kColumnSize);
    ui_kit::Fill(column, palette::kShade, "rounded");  // a press between buttons is the panel's too
    auto& name =
        ui_kit::Label(debug_buttons::kSceneName, column.transform(), "", 30.0f, ui_kit::kTop,
                      {0.0f, -40.0f}, {kButtonSize.x, 50.0f}, true, palette::kGold);
    // Sits on the column and not on the label, because its Start may switch the label's object
    // off.
    auto& info = column.gameObject().AddComponent<DebugInfo>();
    info.isShowSceneName = true;
    info.sceneNameText.Bind(name.gameObject());
    float y = kFirstButtonY;
    for (const PanelButton& entry : kButtons) {
        engine::ui::Button& button =
            ui_kit::MakeButton(entry.name, column.transform(), entry.caption, entry.color,
                               ui_kit::kCentre, {0.0f, y}, kButtonSize);
        auto& press = button.gameObject().AddComponent<DebugButton>();
        // All the buttons share the one DebugTools on the root, so its state, such as the place in
        // the speed list, carries over from press to press.
        press.tools.Bind(tools.gameObject());
        press.operation = entry.operation;
        y -= kButtonPitch;
    }
}

// Returns the backing, not the text, so that hiding the result takes the box and its text away
// together. The centre works out at {400, 95}, a margin of 20 from the left and the bottom.
engine::GameObject& StatisticsOverlay(engine::Transform& contents) {
    const Vector2 centre{kStatisticsSize.x / 2.0f + 20.0f, kStatisticsSize.y / 2.0f + 20.0f};
    engine::ui::RectTransform& backing =
        ui_kit::Element("DebugOverlay", contents, ui_kit::kBottomLeft, centre, kStatisticsSize);
    ui_kit::Fill(backing, palette::kShade, "rounded").SetRaycastTarget(false);
    auto& text = ui_kit::Label(debug_buttons::kStatistics, backing.transform(), "", kStatisticsFont,
                               ui_kit::kCentre, {}, kStatisticsSize - Vector2{30.0f, 20.0f});
    text.settings.horizontal = engine::ui::HorizontalAlignment::Left;
    text.settings.vertical = engine::ui::VerticalAlignment::Top;
    // Without fitting and wrapping the text keeps its size and each fighter stays on one line
    // while the numbers change.
    text.settings.bestFit = false;
    text.settings.wrap = false;
    auto& statistics = backing.gameObject().AddComponent<GameDebugInfo>();
    statistics.text.Bind(text.gameObject());
    statistics.isDebugCharacters = true;
    return backing.gameObject();
}

}  // namespace

DebugPanel& BuildDebugPanel(engine::World& world, engine::Scene& scene) {
    engine::GameObject& root = PanelCanvas(world, scene);
    auto& tools = root.AddComponent<DebugTools>();
    tools.characterSpeeds.assign(kDebugCharacterSpeeds.begin(), kDebugCharacterSpeeds.end());
    // Everything below wakes only once the panel is first opened.
    engine::ui::RectTransform& contents = ui_kit::FullScreen("DebugContents", root.transform());
    // Switched off before it gets any children. The tools and the panel's component are on the
    // root instead, which stays active, so the opening button is heard while the panel is closed.
    contents.gameObject().SetActive(false);
    ButtonColumn(contents.transform(), tools);
    tools.debugInfo.Bind(StatisticsOverlay(contents.transform()));
    auto& panel = root.AddComponent<DebugPanel>();
    panel.contents.Bind(contents.gameObject());
    return panel;
}

}  // namespace game
