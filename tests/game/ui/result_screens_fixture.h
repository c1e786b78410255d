/*
 * Builds the scene that the tests of the result, revive and reward screens share, and gives them
 * the means to drive and read it. Start throws away the previous world and its saves, boots a new
 * one with the chosen adverts and remote settings, then adds the managers and after them the
 * panels. A test can call it again for each case of a table. Time moves only through Frame,
 * Seconds and Press, so delays and adverts can be counted in frames. What the screens send over
 * the bus ends up in events_, which the tests compare with the expected answers.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/connections.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/publishing_sdk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"
#include "game/core/chunk_manager.h"
#include "game/core/game_event_manager.h"
#include "game/economy/add_elements_manager.h"
#include "game/economy/add_hats_manager.h"
#include "game/economy/chests_manager.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/combat_hud_screen.h"
#include "game/ui/hud_screen.h"
#include "game/ui/level_start_screen.h"
#include "game/ui/new_element_screen.h"
#include "game/ui/new_hat_screen.h"
#include "game/ui/new_skin_screen.h"
#include "game/ui/panel_manager.h"
#include "game/ui/result_button_names.h"
#include "game/ui/result_screens_layout.h"
#include "game/ui/reward_screens_layout.h"
#include "game/ui/settings_screen.h"
#include "tests/support/test_boot.h"

namespace game::testing {

// Remote configurations that bring the reward screens into the result queue.
namespace reward_states {
// The chests have to be off for the hat screen to come up: with the chests on, the queue leaves it
// out.
inline constexpr const char* kChestsAndSkinBarOff =
    R"({"isChestsAvailable": 0, "isNewSkinBarAvailable": 0})";
// Every level is a hat level, and the skin comes before the win.
inline constexpr const char* kHatOnEveryLevel =
    R"({"isChestsAvailable": 0, "isNewSkinBarAvailable": 0,)"
    R"( "addHatsManager": "{\"levelsToNewHat\":[1]}"})";
}  // namespace reward_states

// Stands outside the fixture because Start takes it as a default argument: the default member
// values of a nested struct cannot be used there until the enclosing class is complete.
struct ScreensSetup {
    engine::AdvertPolicy adverts = engine::AdvertPolicy::Watch;
    std::string remote = "{}";
    // Empty stand-ins for the screens of the other parts of the interface.
    bool otherScreens = true;
    // A full set of keys held: the chest game follows a win.
    bool chestGame = false;
    // In place of the small catalogue below.
    std::optional<ItemsStacks> catalogue{};
    // The shipped new-skin, new-hat and new-element screens instead of empty stand-ins.
    bool rewardScreens = false;
};

// A level scene with the panel manager on a 1080 x 1920 canvas holding the result screens,
// the managers the screens ask, the publishing SDK answering adverts by a policy, and the bus
// events that leave the level recorded in order.
class ResultScreensTest : public ::testing::Test {
protected:
    using Setup = ScreensSetup;

    // The world goes first, while the boot, the event list and the log its objects may still reach
    // are alive. The catalogue is installed globally, so it is emptied to keep it from the next
    // test.
    ~ResultScreensTest() override {
        world_.reset();
        ItemsCatalogue::Install({});
    }

    // Builds the scene anew. References and pointers into the previous world are invalid after
    // this call, and values a test saves or sets on managers have to be written after it.
    PanelManager& Start(const Setup& setup = {}) {
        world_.reset();
        events_.clear();
        // Saves and analytics live outside the world. Left in place, the money, keys and reports
        // of one case would count in the next.
        testing_support::TestBoot::EmptyStore();
        std::filesystem::remove(boot_.folder() / "analytics.jsonl");
        world_ = std::make_unique<engine::World>();
        world_->input().SetScreenSize({1080.0f, 1920.0f});
        engine::SdkConfiguration configuration = boot_.Configuration();
        // Adverts are ready without a wait but play for half a second, or 30 frames, which leaves
        // a test time to press something else meanwhile.
        configuration.initializationDelay = 0;
        configuration.advertLoadTime = 0;
        configuration.advertDuration = 0.5;
        configuration.advertPolicy = setup.adverts;
        boot_.Start(*world_, configuration, setup.remote);
        // Installed before the managers are created, so they find the items from the start.
        ItemsCatalogue::Install(setup.catalogue ? *setup.catalogue : Catalogue());

        world_->CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
        world_->CreateObject("Chunks").AddComponent<ChunkManager>();
        world_->CreateObject("Elements").AddComponent<AddElementsManager>();
        world_->CreateObject("Hats").AddComponent<AddHatsManager>();
        ChestsManager& chests = world_->CreateObject("Chests").AddComponent<ChestsManager>();
        // The manager already exists at this point, so the keys are given to it as well as written
        // to the save.
        if (setup.chestGame) {
            Save().keysCount.SetValue(chests.KeysToChestGame());
            Save().keysCount.Save();
            chests.SetKeysCount(chests.KeysToChestGame());
        }

        engine::GameObject& canvas = world_->CreateObject("Panels");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::CanvasScaler>();
        PanelManager& panels = canvas.AddComponent<PanelManager>();
        // Both delays are 30 frames; the tests wait 0.6 seconds, or 36 frames, to be past them.
        panels.showWinPanelDelay = 0.5f;
        panels.showLosePanelDelay = 0.5f;
        canvas.AddComponent<ResultScreensLayout>();
        if (setup.rewardScreens) canvas.AddComponent<RewardScreensLayout>();
        if (setup.otherScreens) AddOtherScreens(canvas.transform(), !setup.rewardScreens);

        // Subscribed before the first frame, so an event sent while the scene starts up would be
        // recorded too.
        GameEventManager& bus = GameEventManager::Instance();
        busConnections_ +=
            bus.LevelContinueButtonClicked.Subscribe<&ResultScreensTest::OnContinue>(this);
        busConnections_ +=
            bus.LevelRestartButtonClicked.Subscribe<&ResultScreensTest::OnRestart>(this);
        busConnections_ += bus.ReviveClicked.Subscribe<&ResultScreensTest::OnRevive>(this);
        Frame();
        return panels;
    }

    template <class TScreen>
    static void AddScreen(engine::Transform& parent, const char* name) {
        engine::GameObject& object = parent.gameObject().world().CreateObject(name, &parent);
        object.SetActive(false);
        object.AddComponent<TScreen>();
    }
    static void AddOtherScreens(engine::Transform& parent, bool withRewardScreens) {
        AddScreen<CombatHudScreen>(parent, "CombatHudScreen");
        if (withRewardScreens) {
            AddScreen<NewHatScreen>(parent, "NewHatScreen");
            AddScreen<NewSkinScreen>(parent, "NewSkinScreen");
            AddScreen<NewElementScreen>(parent, "NewElementScreen");
            AddScreen<ChestReadyScreen>(parent, "ChestReadyScreen");
            AddScreen<ChestScreen>(parent, "ChestScreen");
        }
    }

    // Two elements to earn beside the one owned, one skin, one hat.
    static ItemsStacks Catalogue() {
        // Gives the elements ed, e0 and e1, the skins sd and s0, and the hat h0. The ids ending in
        // d are the defaults. Hats have none, so a hat in the inventory must have been earned.
        ItemsStacks stacks;
        for (const ItemType type : {ItemType::Elements, ItemType::Skins, ItemType::Hats}) {
            auto stack = std::make_shared<ItemsStack>();
            stack->itemType = type;
            const std::string prefix = type == ItemType::Elements ? "e"
                                       : type == ItemType::Skins  ? "s"
                                                                  : "h";
            if (type != ItemType::Hats) stack->defaultItemsData.push_back(Item(prefix + "d", type));
            stack->itemsData.push_back(Item(prefix + "0", type));
            if (type == ItemType::Elements) stack->itemsData.push_back(Item("e1", type));
            stacks.push_back(std::move(stack));
        }
        return stacks;
    }
    // An item gets an element or a skin only when it is of that type; for the rest both are None.
    static ItemData Item(const std::string& id, ItemType type) {
        ItemData item;
        item.id = id;
        item.itemType = type;
        item.itemName = "Item " + id;
        item.icon = "symbol:" + id;
        item.elementType = type == ItemType::Elements ? EElement::Fire : EElement::None;
        item.skin = type == ItemType::Skins ? ESkin::Hero : ESkin::None;
        return item;
    }

    void Frame() { world_->Step(1.0f / 60.0f); }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a product that falls just under a whole
        // number loses none: 0.05 seconds make 3.5 and run 3 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }
    // Presses a button as a finger would; fails when it cannot be pressed.
    ::testing::AssertionResult Press(const char* name) {
        engine::ui::Pointer pointer(*world_);
        const engine::Result<void> clicked = pointer.Click(name);
        if (!clicked) return ::testing::AssertionFailure() << clicked.error();
        // Lets the click take effect. These three frames are part of the elapsed time, which
        // matters where a test counts against a delay or an advert.
        Seconds(0.05f);
        return ::testing::AssertionSuccess();
    }

    PanelManager& Panels() { return *PanelManager::Instance(); }
    // The screens shown now, by object name.
    std::vector<std::string> ShownScreens() {
        std::vector<std::string> shown;
        for (UIScreen* screen : Panels().gameObject().GetComponentsInChildren<UIScreen>()) {
            // Only direct children of the panel manager count; a screen component deeper down
            // belongs to one of them.
            if (screen->gameObject().transform().parent() == &Panels().transform()) {
                shown.push_back(screen->gameObject().name());
            }
        }
        return shown;
    }
    // The component of the type on the object of that name, shown or not.
    template <class T>
    T* Find(const std::string& name) {
        // Passing true takes in hidden objects too. If several share the name the first one found
        // is returned, and null if there is none.
        for (T* found : world_->FindObjectsOfType<T>(true)) {
            if (found->gameObject().name() == name) return found;
        }
        return nullptr;
    }
    bool IsShown(const std::string& name) {
        auto* element = Find<engine::ui::RectTransform>(name);
        // Asks for the whole chain of parents, so a button that is on itself but sits on a hidden
        // screen is not shown. A missing object counts as not shown.
        return element && element->gameObject().activeInHierarchy();
    }
    static PlayerData& Save() { return PlayerData::Instance(); }
    // The inventory's saved record of the item; none while it is not owned.
    static std::optional<save::ItemSaveData> SavedItem(const std::string& id) {
        for (const save::ItemSaveData& item : InventoryManager::Instance().Inventory()) {
            if (item.id == id) return item;
        }
        return std::nullopt;
    }
    // This is the money earned in the level, not the wallet; it reaches the wallet when a result
    // screen credits it.
    static void SetLevelMoney(int money) {
        Save().moneyAmountReceived.SetValue(money);
        Save().moneyAmountReceived.Save();
    }

    // Lines of analytics.jsonl of one event; custom events by their name.
    std::vector<nlohmann::json> AnalyticsLines(const std::string& event) const {
        std::vector<nlohmann::json> lines;
        // The file is read afresh on each call. If nothing was written yet it does not open and
        // the result is empty.
        std::ifstream file(boot_.folder() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto parsed = nlohmann::json::parse(line);
            // A key that is absent reads as null and matches no name, so records without a name
            // are simply passed over. A line that is not valid JSON throws and fails the test.
            if (parsed["event"] == event ||
                (parsed["event"] == "custom" && parsed["name"] == event)) {
                lines.push_back(std::move(parsed));
            }
        }
        return lines;
    }

    void OnContinue() { events_.push_back("continue"); }
    void OnRestart() { events_.push_back("restart"); }
    // Both answers to the revive offer arrive through the same event, so the flag decides the word
    // recorded.
    void OnRevive(bool isRevived) { events_.push_back(isRevived ? "revived" : "declined"); }

    // Declared before world_, so it outlives the world that was started with it.
    testing_support::TestBoot boot_{"screens"};
    std::unique_ptr<engine::World> world_;
    std::vector<std::string> events_;
    engine::LogCapture log_;
    // Holds the subscriptions that point to this fixture. Being declared last, it is destroyed
    // before the event list the handlers write to.
    engine::Connections busConnections_;
};

}  // namespace game::testing
