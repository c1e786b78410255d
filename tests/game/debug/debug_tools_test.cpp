/*
 * Presses the debug panel's buttons in a fully booted game and checks what each one changes in the
 * inventory, keys, saved level, scene, player or screen. Every test first calls OpenPanelOnLevel,
 * which plays up to level 1 and opens the panel. Press then taps a button and runs three frames,
 * so results are read after the game has reacted. Tests that change scene wait with
 * PlayUntilLevelShown before they look at the new one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "booted_panel.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/debug/debug_button_names.h"
#include "game/debug/debug_panel_layout.h"
#include "game/economy/chests_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/stage/finish_controller.h"
#include "game/ui/hud_screen.h"

namespace game::testing {
namespace {

using DebugToolsTest = BootedPanelTest;

// Keeps the inventory's own order, which the grant test relies on to find the newly added items
// behind the old ones.
std::vector<std::string> OwnedIds(ItemType type) {
    std::vector<std::string> ids;
    for (const save::ItemSaveData& item : InventoryManager::Instance().GetInventoryByType(type)) {
        ids.push_back(item.id);
    }
    return ids;
}

// Turns "nothing selected" into an empty optional, so that case can be compared like any id.
std::optional<std::string> SelectedId(ItemType type) {
    const auto selected = InventoryManager::Instance().GetSelectedItemByType(type);
    return selected ? std::optional<std::string>(selected->id) : std::nullopt;
}

TEST_F(DebugToolsTest, ItemButtonsGrantWhatIsOnThePointerAndSelectSkinsAndHats) {
    struct Case {
        const char* button;
        ItemType type;
        bool all;      // every item of the type, not just the one on the pointer
        bool selects;  // the granted item becomes the worn one
    };
    const Case cases[] = {
        {debug_buttons::kAddSkin, ItemType::Skins, false, true},
        {debug_buttons::kAddHat, ItemType::Hats, false, true},
        {debug_buttons::kAddElement, ItemType::Elements, false, false},
        {debug_buttons::kAddAllSkins, ItemType::Skins, true, true},
        {debug_buttons::kAddAllHats, ItemType::Hats, true, true},
        {debug_buttons::kAddAllElements, ItemType::Elements, true, false},
    };
    ASSERT_TRUE(OpenPanelOnLevel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // All cases share one booted game, so each starts by clearing the save and refilling the
        // inventory. Otherwise the add-all rows would leave nothing on the pointer for a later row
        // of the same type.
        PlayerData::ResetData();
        InventoryManager& inventory = InventoryManager::Instance();
        inventory.StartAfresh();
        // Read before the press, because the grant moves the pointer on to the next item.
        const std::optional<ItemData> onPointer = inventory.GetItemOnPointer(c.type);
        ASSERT_TRUE(onPointer.has_value());
        const std::vector<std::string> before = OwnedIds(c.type);
        const std::optional<std::string> selectedBefore = SelectedId(c.type);

        ASSERT_TRUE(Press(c.button));
        const std::vector<std::string> after = OwnedIds(c.type);
        ASSERT_FALSE(after.empty());
        // New items are appended, so the old count is the index of the first one granted: with one
        // item owned before, that is index 1. It must be the item that was on the pointer, for
        // single and add-all buttons alike.
        EXPECT_EQ(after[before.size()], onPointer->id);
        if (c.all) {
            // With the whole type owned, the pointer has nothing left to offer.
            EXPECT_FALSE(inventory.GetItemOnPointer(c.type).has_value()) << "one left to earn";
        } else {
            EXPECT_EQ(after.size(), before.size() + 1);
        }
        // For skins and hats the last item granted ends up worn, also after an add-all. Elements
        // leave the selection as it was, even if it was empty.
        EXPECT_EQ(SelectedId(c.type), c.selects ? after.back() : selectedBefore);
        for (const save::ItemSaveData& item : inventory.GetInventoryByType(c.type)) {
            EXPECT_FALSE(item.isRewarded) << item.id << " is locked behind an advert";
        }
    }
}

TEST_F(DebugToolsTest, AddKeysFillsTheKeysToAFullSet) {
    ASSERT_TRUE(OpenPanelOnLevel());
    ChestsManager* chests = ChestsManager::Instance();
    ASSERT_NE(chests, nullptr);
    ASSERT_EQ(chests->KeysCount(), 0);
    ASSERT_TRUE(Press(debug_buttons::kAddKeys));
    // Keeps the equality below from passing with both sides at 0.
    EXPECT_GT(chests->KeysCount(), 0);
    EXPECT_EQ(chests->KeysCount(), chests->KeysToChestGame());
}

// What a win settles, without its screens: the element and skin bars move on, the next level is
// saved and its scene comes in, and the panel's label names it.
TEST_F(DebugToolsTest, NextLevelSettlesTheWinSavesTheNextLevelAndLoadsItsScene) {
    ASSERT_TRUE(OpenPanelOnLevel());
    PlayerData& save = PlayerData::Instance();
    ASSERT_EQ(save.level.Value(), 1);
    // The pointer is read again after the scene change, so the label has to live outside the
    // level's scene.
    engine::ui::Text* sceneName = Find<engine::ui::Text>(debug_buttons::kSceneName);
    ASSERT_NE(sceneName, nullptr);
    EXPECT_EQ(sceneName->text, "Level_01");
    // Both counts are taken before the press, as only their growth is checked and not its size.
    const int elementPieces = save.currentElement.Value();
    const int skinPieces = save.currentSkin.Value();
    const GameController* before = GameController::Instance();

    ASSERT_TRUE(Press(debug_buttons::kNextLevel));
    // Reads the stored key and not save.level, so it covers what was written. This and the two bar
    // checks come before the wait for the new scene: the win is settled by the press itself.
    EXPECT_EQ(StoredValue<int>("level", 0).Value(), 2) << "the store holds the next level";
    EXPECT_GT(save.currentElement.Value(), elementPieces);
    EXPECT_GT(save.currentSkin.Value(), skinPieces);
    ASSERT_TRUE(PlayUntilLevelShown());
    EXPECT_EQ(World().activeScene().name(), "Level_02");
    EXPECT_NE(GameController::Instance(), before);
    EXPECT_EQ(sceneName->text, "Level_02");
}

TEST_F(DebugToolsTest, ReloadLevelLoadsTheSameLevelAgain) {
    ASSERT_TRUE(OpenPanelOnLevel());
    // A handle reads false once its controller is destroyed. The scene name cannot show a reload,
    // since it is Level_01 before and after.
    const engine::Handle<GameController> before(GameController::Instance());
    ASSERT_TRUE(Press(debug_buttons::kReloadLevel));
    // PlayUntilLevelShown returns at once while the old level is still up and no transition runs.
    // These frames let the swap begin first.
    Frames(10);
    ASSERT_TRUE(PlayUntilLevelShown());
    EXPECT_FALSE(before) << "the level's scene was not swapped";
    EXPECT_EQ(World().activeScene().name(), "Level_01");
    EXPECT_EQ(PlayerData::Instance().level.Value(), 1);
}

TEST_F(DebugToolsTest, ResetGamePrefsWipesTheSaveAndPlaysOnFromAFirstStart) {
    ASSERT_TRUE(OpenPanelOnLevel());
    // Extra skins and a second level give the reset something to wipe. On a fresh save the checks
    // below would hold without it.
    ASSERT_TRUE(Press(debug_buttons::kAddAllSkins));
    ASSERT_TRUE(Press(debug_buttons::kNextLevel));
    ASSERT_TRUE(PlayUntilLevelShown());
    ASSERT_EQ(World().activeScene().name(), "Level_02");

    ASSERT_TRUE(Press(debug_buttons::kResetGamePrefs));
    // The stored level is back at 1 before the first level's scene has been waited for.
    EXPECT_EQ(StoredValue<int>("level", 0).Value(), 1);
    Frames(10);
    ASSERT_TRUE(PlayUntilLevelShown());
    EXPECT_EQ(World().activeScene().name(), "Level_01");
    // The first start's items again, so the level dresses its fighters.
    EXPECT_EQ(OwnedIds(ItemType::Skins), std::vector<std::string>{"skin_hero"});
    EXPECT_EQ(SelectedId(ItemType::Skins), "skin_hero");
    // Shows that the player was set up again from the restored items, beyond the scene merely
    // loading.
    EXPECT_TRUE(GameController::Player()->IsInitiated());
}

TEST_F(DebugToolsTest, SetSpeedGivesThePlayerEachSpeedInTurnThenTheFirstAgain) {
    ASSERT_TRUE(OpenPanelOnLevel());
    const CharMovement* movement = GameController::Player()->Movement();
    ASSERT_NE(movement, nullptr);
    // The fourth entry repeats the first, so the last press proves that the cycle wraps from index
    // 2 to 0.
    const float speeds[] = {kDebugCharacterSpeeds[0], kDebugCharacterSpeeds[1],
                            kDebugCharacterSpeeds[2], kDebugCharacterSpeeds[0]};
    for (const float speed : speeds) {
        ASSERT_TRUE(Press(debug_buttons::kSetSpeed));
        EXPECT_FLOAT_EQ(movement->MaxSpeed(), speed);
    }
}

TEST_F(DebugToolsTest, SetHudEnableHidesAndShowsTheAdrenalinPanelAndTheOverlayTogether) {
    ASSERT_TRUE(OpenPanelOnLevel());
    HudScreen* hud = World().FindObjectOfType<HudScreen>(true);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->adrenalinPanel);
    const engine::GameObject& adrenalin = hud->adrenalinPanel->gameObject();
    // Found by object name. The search includes inactive objects, and the reference is kept
    // through the loop, where the overlay is hidden in turn.
    const auto* overlay = Find<engine::ui::RectTransform>("DebugOverlay");
    ASSERT_NE(overlay, nullptr);
    // Both must start visible, because each press flips the state and the loop expects the first
    // one to hide them.
    ASSERT_TRUE(adrenalin.activeSelf());
    ASSERT_TRUE(overlay->gameObject().activeSelf());
    for (const bool shown : {false, true, false}) {
        ASSERT_TRUE(Press(debug_buttons::kSetHudEnable));
        EXPECT_EQ(adrenalin.activeSelf(), shown);
        EXPECT_EQ(overlay->gameObject().activeSelf(), shown);
    }
}

TEST_F(DebugToolsTest, MovePlayerToFinishPutsThePlayerShortOfTheFightPoint) {
    ASSERT_TRUE(OpenPanelOnLevel());
    const FinishController* finish = FinishController::Instance();
    ASSERT_NE(finish, nullptr);
    const CharMovement* movement = GameController::Player()->Movement();
    ASSERT_TRUE(Press(debug_buttons::kMovePlayerToFinish));
    // The button stops 45 units before the target: a target distance of 200 would leave the player
    // at 155.
    EXPECT_FLOAT_EQ(movement->DistanceTraveled(), finish->TargetDistance() - 45.0f);
}

}  // namespace
}  // namespace game::testing
