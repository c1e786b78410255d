/*
 * Loads the shipped assets from disk and checks that the scenes and the money template hold the
 * components the interface needs. FindComponent walks the loaded object tree, so nothing is
 * instantiated and no frame is run. The game's asset types are registered in the fixture before
 * the first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template_asset.h"
#include "game/core/timescale.h"
#include "game/ui/anim_rotation.h"
#include "game/ui/hud_screens_layout.h"
#include "game/ui/object_animation.h"
#include "game/ui/result_screens_layout.h"

namespace game::testing {
namespace {

using engine::assets::ObjectNode;

// Declared ahead because the two overloads call each other: a node searches its children, and a
// list searches its nodes.
template <class T>
const T* FindComponent(const std::vector<ObjectNode>& nodes);

// Searches depth first, a node's own components before its children, and returns the first match
// or null. The dynamic_cast also accepts types derived from T. The pointer belongs to the loaded
// asset and must not outlive it.
template <class T>
const T* FindComponent(const ObjectNode& node) {
    for (const auto& component : node.components) {
        if (const auto* found = dynamic_cast<const T*>(component.prototype.get())) return found;
    }
    return FindComponent<T>(node.children);
}

template <class T>
const T* FindComponent(const std::vector<ObjectNode>& nodes) {
    for (const ObjectNode& node : nodes) {
        if (const T* found = FindComponent<T>(node)) return found;
    }
    return nullptr;
}

// Takes the files whose stem starts with "Level_" and drops the extension, since the database is
// asked for "scenes/" plus that stem. Directory order is unspecified, so the list is not sorted.
std::vector<std::string> ShippedScenes() {
    std::vector<std::string> scenes;
    for (const auto& file : std::filesystem::directory_iterator(SHIPPED_ASSETS "/scenes")) {
        const std::string stem = file.path().stem().string();
        if (stem.starts_with("Level_")) scenes.push_back(stem);
    }
    return scenes;
}

class ShippedInterfaceTest : public ::testing::Test {
protected:
    ShippedInterfaceTest() { app::RegisterGameAssetTypes(database_); }
    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};
};

// The screens are built in code by the two layouts; the level scenes must place them, and the
// slow-motion toggle testers press Space for.
TEST_F(ShippedInterfaceTest, EveryLevelPlacesTheScreensAndTheSlowMotionToggle) {
    const std::vector<std::string> scenes = ShippedScenes();
    // An empty list would let the loop below pass without checking a single scene.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        auto scene = database_.Load<engine::assets::SceneAsset>("scenes/" + name);
        ASSERT_TRUE(scene.ok()) << scene.error();
        EXPECT_NE(FindComponent<HudScreensLayout>(scene.value()->objects()), nullptr);
        EXPECT_NE(FindComponent<ResultScreensLayout>(scene.value()->objects()), nullptr);
        const Timescale* slowMotion = FindComponent<Timescale>(scene.value()->objects());
        ASSERT_NE(slowMotion, nullptr);
        // Strictly between 0 and 1: the toggle has to slow the game, neither stopping it nor
        // leaving it at full speed.
        EXPECT_GT(slowMotion->timeScale, 0.0f);
        EXPECT_LT(slowMotion->timeScale, 1.0f);
    }
}

TEST_F(ShippedInterfaceTest, MoneyOnTheRoadSpinsAndPulsesItsStackInPlace) {
    auto money = database_.Load<engine::assets::TemplateAsset>("templates/collectables/money");
    ASSERT_TRUE(money.ok()) << money.error();
    const ObjectNode& root = money.value()->root();
    const AnimRotation* spin = FindComponent<AnimRotation>(root);
    ASSERT_NE(spin, nullptr);
    // Either direction of spin will do, but a speed of zero would leave the money still.
    EXPECT_NE(spin->speed, 0.0f);
    const ObjectAnimation* pulse = FindComponent<ObjectAnimation>(root);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->objectTransform.path, "Money/Stack");
    // Both flags are needed: one starts the pulse unasked, the other keeps it going.
    EXPECT_TRUE(pulse->isAnimatingOnStart && pulse->startAnimatingIsEndless);
    // Only the scale pulses: the spin owns the stack's rotation, and the stack stays over the
    // money's pick-up collider.
    EXPECT_TRUE(pulse->isScaleAnimation);
    EXPECT_FALSE(pulse->isOffsetAnimation || pulse->isOffsetRotation);
}

}  // namespace
}  // namespace game::testing
