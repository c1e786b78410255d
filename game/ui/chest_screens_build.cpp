/*
 * Builds the two screens of the chest game under a given parent: the announcement and the grid of
 * chests. Each builder lays out its elements first, then adds the screen component and binds its
 * links to them. Chest cells come from one maker, used here for the best prize and handed to the
 * chest screen as the template for its grid. Positions below the top anchor are negative, so a
 * larger magnitude lies lower.
 */
#include "game/ui/chest_screens_build.h"

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/keys_panel_maker.h"
#include "game/ui/result_button_names.h"
#include "game/ui/reward_button_maker.h"
#include "game/ui/ui_kit.h"

namespace game::chest_screens {
namespace {

using engine::Vector2;
using namespace ui_kit;

// Shared by the cell maker and the grid layout, so a chest and its slot keep the same size.
constexpr float kCellSize = 250.0f;
constexpr float kCellSpacing = 30.0f;
constexpr int kColumns = 3;
constexpr engine::Color kWood{0.55f, 0.33f, 0.16f, 1.0f};
constexpr engine::Color kDarkWood{0.40f, 0.23f, 0.11f, 1.0f};

// For decoration only: with raycasts off, a tap on the picture can reach the button behind it.
engine::ui::Image& Picture(engine::ui::RectTransform& element, engine::Color color,
                           const std::string& sprite = {}) {
    engine::ui::Image& image = Fill(element, color, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// A layer as large as the cell, which ChestCell shows or hides as a whole.
engine::GameObject& Root(const char* name, engine::Transform& cell) {
    return FullScreen(name, cell).gameObject();
}

// A closed chest: a wooden body under a lid with a gold band and lock.
void ClosedChest(engine::Transform& root) {
    Picture(Element("Body", root, kCentre, {0.0f, -30.0f}, {170.0f, 100.0f}), kWood, "rounded");
    Picture(Element("Lid", root, kCentre, {0.0f, 40.0f}, {180.0f, 60.0f}), kDarkWood, "rounded");
    Picture(Element("Band", root, kCentre, {0.0f, 12.0f}, {180.0f, 14.0f}), palette::kGold);
    Picture(Element("Lock", root, kCentre, {0.0f, 8.0f}, {44.0f, 44.0f}), palette::kGold,
            "symbol: ");
}

// One chest: its closed look, the room's opening chest, and what it gave over that.
ChestCell& MakeChest(engine::Transform& parent) {
    engine::ui::RectTransform& frame =
        Element("Chest", parent, kCentre, {}, {kCellSize, kCellSize});
    // Filled directly and not through Picture, so its raycasts are not switched off and it can
    // take the tap for the button.
    Fill(frame, palette::kPanel, "rounded");
    auto& button = frame.gameObject().AddComponent<engine::ui::Button>();
    engine::Transform& cell = frame.transform();
    engine::GameObject& idle = Root("Closed", cell);
    ClosedChest(idle.transform());
    // Made before the hat and money layers, which are shown over it.
    engine::GameObject& opening = Root("Opening", cell);
    auto& picture = opening.AddComponent<engine::ui::RawImage>();
    picture.SetRaycastTarget(false);
    engine::GameObject& hat = Root("Hat", cell);
    engine::ui::Image& hatIcon = Picture(
        Element("Icon", hat.transform(), kCentre, {0.0f, 10.0f}, {170.0f, 170.0f}), palette::kText);
    engine::GameObject& money = Root("Money", cell);
    Picture(Element("Coin", money.transform(), kCentre, {0.0f, 30.0f}, {110.0f, 110.0f}),
            palette::kGold, "symbol:$");
    engine::ui::Text& amount = Label("Amount", money.transform(), "0", 64.0f, kCentre,
                                     {0.0f, -70.0f}, {230.0f, 80.0f}, true, palette::kGold);
    engine::GameObject& check = Root("Check", cell);
    Picture(Element("Mark", check.transform(), kCentre, {}, {150.0f, 150.0f}), palette::kGreen,
            "symbol:✓");

    // The cell shows itself closed when it wakes, so it wakes only once it is wired.
    frame.gameObject().SetActive(false);
    auto& chest = frame.gameObject().AddComponent<ChestCell>();
    chest.button.Bind(button.gameObject());
    chest.chestIdleRoot.Bind(idle);
    chest.chesOpeningRoot.Bind(opening);
    chest.hatRoot.Bind(hat);
    chest.moneyRoot.Bind(money);
    chest.checkRoot.Bind(check);
    // The same object is bound twice: above as the root to switch on and off, here as the image
    // that receives the room's texture.
    chest.chesOpening.Bind(opening);
    chest.hatIcon.Bind(hatIcon.gameObject());
    chest.moneyText.Bind(amount.gameObject());
    // All five looks were built switched on; waking hides them and brings back the closed one.
    frame.gameObject().SetActive(true);
    return chest;
}

void Title(engine::Transform& screen, const std::string& text, float y) {
    Label("Title", screen, text, 110.0f, kTop, {0.0f, y}, {1000.0f, 160.0f}, true, palette::kGold);
}

void BuildChestReadyScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("ChestReadyScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "CHEST UNLOCKED!", -260.0f);
    // The gold rim is 776 wide and the face on it 760, which leaves an 8-unit border on each side.
    engine::ui::RectTransform& rim =
        Element("Card", screen, kTop, {0.0f, -820.0f}, {776.0f, 776.0f});
    Picture(rim, palette::kGold, "rounded");
    engine::ui::RectTransform& card =
        Element("Face", rim.transform(), kCentre, {}, {760.0f, 760.0f});
    Picture(card, palette::kPanel, "rounded");
    // 720 inside the 760 face leaves a 20-unit margin around the room's picture.
    engine::ui::RectTransform& frame =
        Element("Picture", card.transform(), kCentre, {}, {720.0f, 720.0f});
    auto& picture = frame.gameObject().AddComponent<engine::ui::RawImage>();
    picture.SetRaycastTarget(false);
    KeysPanel& keys = MakeKeysPanel("Keys", screen, kTop, {0.0f, -1320.0f});
    engine::ui::Button& open =
        MakeButton(result_buttons::kChestOpen, screen, "OPEN", palette::kGreen, kTop,
                   {0.0f, -1560.0f}, {680.0f, 160.0f});
    auto& ready = root.gameObject().AddComponent<ChestReadyScreen>();
    ready.keysPanel.Bind(keys.gameObject());
    ready.chestImage.Bind(frame.gameObject());
    ready.openButton.Bind(open.gameObject());
}

// The best prize, apart above the grid, on a gold-rimmed card with its caption.
ChestCell& BestPrize(engine::Transform& screen) {
    engine::ui::RectTransform& card =
        Element("BestPrize", screen, kTop, {0.0f, -560.0f}, {600.0f, 250.0f});
    Picture(card, palette::kGold, "rounded");
    Label("Caption", card.transform(), "BEST PRIZE", 56.0f, {0.0f, 0.5f}, {170.0f, 0.0f},
          {300.0f, 90.0f}, true, palette::kPanel);
    engine::ui::RectTransform& slot =
        Element("Slot", card.transform(), {1.0f, 0.5f}, {-140.0f, 0.0f}, {kCellSize, kCellSize});
    // An ordinary chest cell; the chest screen calls InitializeReward on it to replace the closed
    // look with the prize.
    ChestCell& best = MakeChest(slot.transform());
    // The prize is for display: it cannot be pressed, and the chest screen does not subscribe to
    // it.
    best.ChestButton()->SetInteractable(false);
    return best;
}

void BuildChestScreen(engine::Transform& parent) {
    engine::ui::RectTransform& root = ShadedScreen("ChestScreen", parent);
    engine::Transform& screen = root.transform();
    Title(screen, "OPEN THE CHESTS", -190.0f);
    KeysPanel& keys = MakeKeysPanel("Keys", screen, kTop, {0.0f, -340.0f});
    ChestCell& best = BestPrize(screen);
    // Three cells and the two gaps between them: 3 * 250 + 2 * 30 = 810.
    const float gridSide = kColumns * kCellSize + (kColumns - 1) * kCellSpacing;
    // The position is that of the centre, so half the side is added to keep the upper edge 720
    // below the top: 720 + 405 = 1125.
    engine::ui::RectTransform& chests =
        Element("Chests", screen, kTop, {0.0f, -720.0f - gridSide * 0.5f}, {gridSide, gridSide});
    auto& grid = chests.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid.SetCellSize({kCellSize, kCellSize});
    grid.SetSpacing({kCellSpacing, kCellSpacing});
    // Columns are fixed and the manager's chest count decides the rows. The square holds three
    // rows; a fourth would need 4 * 250 + 3 * 30 = 1090 and run into the controls below.
    grid.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(kColumns);
    grid.SetChildAlignment(engine::ui::ChildAlignment::UpperCenter);

    // The hint, the advert pair and the continue button take up much the same strip, which works
    // because ChestScreen::SetState shows one group at a time.
    engine::ui::Text& hint = Label("TapToOpen", screen, "TAP A CHEST TO OPEN IT", 60.0f, kTop,
                                   {0.0f, -1640.0f}, {1000.0f, 100.0f}, true);
    RewardButton& addKeys =
        MakeRewardButton(result_buttons::kChestAddKeys, screen, "KEYS", palette::kGreen, -1630.0f);
    // The text is a starting value that ChestScreen::Show replaces with the manager's number. As a
    // child of the button it is hidden along with it.
    engine::ui::Text& plus = Label("Plus", addKeys.transform(), "+3", 56.0f, {1.0f, 0.5f},
                                   {-70.0f, 0.0f}, {110.0f, 90.0f}, true, palette::kGold);
    engine::ui::Button& noThanks =
        MakeButton(result_buttons::kChestNoThanks, screen, "NO, THANKS", palette::kGrey, kTop,
                   {0.0f, -1810.0f}, {480.0f, 110.0f});
    engine::ui::Button& next =
        MakeButton(result_buttons::kChestContinue, screen, "CONTINUE", palette::kGreen, kTop,
                   {0.0f, -1700.0f}, {680.0f, 160.0f});
    auto& game = root.gameObject().AddComponent<ChestScreen>();
    game.keysPanel.Bind(keys.gameObject());
    game.bestPrize.Bind(best.gameObject());
    game.tapToOpenRoot.Bind(hint.gameObject());
    game.addKeysButton.Bind(addKeys.gameObject());
    game.addKeysText.Bind(plus.gameObject());
    game.noThanksButton.Bind(noThanks.gameObject());
    game.continueButton.Bind(next.gameObject());
    // The grid itself is the root, so chests made under it are placed by its layout group.
    game.chestsRoot.Bind(chests.gameObject());
    // A function cannot be bound as a link, so it is assigned here; ChestScreen calls it once per
    // chest at each showing.
    game.chestTemplate = MakeChest;
}

}  // namespace

void Build(engine::Transform& parent) {
    BuildChestReadyScreen(parent);
    BuildChestScreen(parent);
}

}  // namespace game::chest_screens
