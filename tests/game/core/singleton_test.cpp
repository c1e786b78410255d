/*
 * Follows singletons through creation, lookup and the loss of their scene. Singleton makes its
 * object when none exists and takes up one that is already placed, while SceneSingleton only finds
 * and otherwise gives null. Each test builds its own World, and a step follows every destroy or
 * unload before the instance is looked up again.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/core/game_event_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/singleton.h"

namespace game {
namespace {

class Counted : public Singleton<Counted> {
public:
    int setups = 0;

protected:
    // Counts the runs, so a test can tell a component that was merely added from one that was
    // taken up as the instance.
    void Setup() override { ++setups; }
};

class Found : public SceneSingleton<Found> {};

TEST(SingletonTest, InstanceCreatesANamedObjectInTheActiveSceneOnce) {
    engine::World world;
    engine::Scene& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    // Asked before the first Instance() call, since that call creates the object and the answer
    // would then be true.
    EXPECT_FALSE(Singleton<GameEventManager>::IsExist());
    GameEventManager& bus = GameEventManager::Instance();
    EXPECT_TRUE(GameEventManager::IsExist());
    EXPECT_EQ(bus.gameObject().name(), "[game.GameEventManager]");
    EXPECT_EQ(&bus.gameObject().scene(), &level);
    EXPECT_EQ(&GameEventManager::Instance(), &bus);
}

TEST(SingletonTest, UnloadingTheSceneEndsTheInstanceAndTheNextOneStartsFresh) {
    engine::World world;
    engine::Scene& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    // Leaves 80 of 100 in the instance, so the zero pair read below can only come from a new
    // object and not from a surviving one.
    GameEventManager::Instance().OnPlayerHealthUpdated(80, 100);
    world.UnloadScene(level);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(GameEventManager::IsExist());
    GameEventManager& fresh = GameEventManager::Instance();
    // The active scene is gone by now, so the new object lands in the persistent scene.
    EXPECT_EQ(&fresh.gameObject().scene(), &world.persistentScene());
    EXPECT_EQ(fresh.currentPlayerHealth(), std::make_pair(0.0f, 0.0f));
}

TEST(SingletonTest, AnExistingObjectIsFoundAndSetUpOnce) {
    engine::World world;
    Counted& placed = world.CreateObject("Placed").AddComponent<Counted>();
    EXPECT_EQ(placed.setups, 1);  // it registered itself when created
    EXPECT_EQ(&Counted::Instance(), &placed);
    EXPECT_EQ(placed.setups, 1);
}

TEST(SingletonTest, ADuplicateIsIgnoredUntilTheFirstIsGone) {
    engine::World world;
    engine::GameObject& first = world.CreateObject("First");
    Counted& original = first.AddComponent<Counted>();
    Counted& duplicate = world.CreateObject("Second").AddComponent<Counted>();
    // Being added is not enough for Setup to run: the place is taken, so the second component
    // waits at 0 until the first is destroyed.
    EXPECT_EQ(duplicate.setups, 0);
    EXPECT_EQ(&Counted::Instance(), &original);
    world.Destroy(first);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(&Counted::Instance(), &duplicate);
    EXPECT_EQ(duplicate.setups, 1);
}

TEST(SceneSingletonTest, ReturnsNullWhenAbsentAndFindsTheNextScenesCopy) {
    engine::World world;
    EXPECT_EQ(Found::Instance(), nullptr);
    engine::Scene& one = world.CreateScene("One");
    world.SetActiveScene(one);
    Found& first = world.CreateObject("A").AddComponent<Found>();
    EXPECT_EQ(Found::Instance(), &first);
    world.UnloadScene(one);
    world.Step(1.0f / 60.0f);
    // Unlike Singleton, the lookup creates nothing here, so callers have to handle null between
    // scenes.
    EXPECT_EQ(Found::Instance(), nullptr);
    Found& second = world.CreateObject("B").AddComponent<Found>();
    EXPECT_EQ(Found::Instance(), &second);
}

}  // namespace
}  // namespace game
