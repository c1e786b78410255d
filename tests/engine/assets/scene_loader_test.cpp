/*
 * Checks that scene files become live scenes, both through the world's own LoadScene, which
 * returns a finished scene, and through LoadSceneAsync, which spreads the work over steps.
 * RegisterScenes has to run first, since scenes are asked for by name. An asynchronous load reads
 * the files, builds the roots in batches of two and wakes the objects last, and its errors arrive
 * in the task's result. ExpectLevelBuilt holds both ways of loading to the same outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "test_types.h"
#include "tests/support/frame.h"

namespace {

using assets_test::Follower;
using assets_test::Spinner;
using engine::GameObject;
using engine::Scene;
using testing::HasSubstr;

class SceneLoaderTest : public testing::Test {
protected:
    // The component types are registered before the scenes, so they are in place by the time a
    // scene file is built.
    SceneLoaderTest() {
        assets_test::RegisterTestTypes(database);
        EXPECT_TRUE(loader.RegisterScenes().ok());
    }

    // Looks through the top-level objects alone and gives the first with that name, or null when
    // there is none.
    static GameObject* Root(const Scene& scene, const std::string& name) {
        for (GameObject* root : scene.rootObjects()) {
            if (root->name() == name) return root;
        }
        return nullptr;
    }

    // Returns void because it uses ASSERT macros; a failing one leaves this helper but not the
    // test that called it.
    static void ExpectLevelBuilt(const Scene& scene) {
        ASSERT_EQ(scene.rootObjects().size(), 4u);
        GameObject* boss = Root(scene, "Boss");
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->transform().localPosition().z, 40.0f);
        GameObject& hand = boss->transform().Find("Hand")->gameObject();
        auto* director = Root(scene, "Director")->GetComponent<Follower>();
        // The director's links cross from one root to another, and the second reaches a component
        // on a child of the boss, so they can be bound only when those objects exist.
        EXPECT_EQ(director->target.get(), boss);
        EXPECT_EQ(director->spinner.get(), hand.GetComponent<Spinner>());
        EXPECT_TRUE(director->linkedAtAwake);
        // The value seen in Awake equals the one in the file, so the fields were filled in before
        // waking.
        EXPECT_EQ(hand.GetComponent<Spinner>()->speedAtAwake, 2.5f);
        EXPECT_NE(Root(scene, "Road")->transform().Find("Cube"), nullptr);
        EXPECT_FALSE(Root(scene, "Hidden")->activeSelf());
    }

    engine::World world;
    engine::assets::AssetDatabase database{{assets_test::DataRoot("valid")}};
    // Two roots a frame splits the four roots of the test level into two batches, which the
    // progress values below depend on.
    engine::assets::SceneLoader loader{world, database, {.rootsPerFrame = 2}};
};

TEST_F(SceneLoaderTest, WorldLoadsARegisteredSceneByName) {
    Scene* scene = world.LoadScene("Level_01");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->buildIndex(), world.SceneBuildIndex("Level_01"));
    ExpectLevelBuilt(*scene);
    // Loading a scene does not make it the active one.
    EXPECT_NE(&world.activeScene(), scene);
}

TEST_F(SceneLoaderTest, LoadsAsynchronouslyWithProgressOverFrames) {
    auto operation = loader.LoadSceneAsync("Level_01");
    EXPECT_FALSE(operation.isDone());
    // The first entry is taken before any step, so four steps give five values in all.
    std::vector<float> progress{operation.progress()};
    for (int frame = 0; frame < 10 && !operation.isDone(); ++frame) {
        world.Step(kFrame);
        progress.push_back(operation.progress());
    }
    ASSERT_TRUE(operation.isDone());
    // Files, two frames of two roots each, then waking: 0 -> 0.1 -> 0.5 -> 0.9 -> 1.
    EXPECT_THAT(progress, testing::ElementsAre(0.0f, 0.1f, 0.5f, testing::FloatEq(0.9f), 1.0f));
    const auto& result = operation.task().result();
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value()->name(), "Level_01");
    ExpectLevelBuilt(*result.value());
}

TEST_F(SceneLoaderTest, NothingWakesBeforeTheLoadCompletes) {
    auto operation = loader.LoadSceneAsync("Level_01");
    // The first step covers the files and the second builds two of the four roots, which leaves
    // the load half way.
    world.Step(kFrame);
    world.Step(kFrame);
    Scene* scene = world.FindScene("Level_01");
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->rootObjects().empty());
    // The scene already has roots, but a search of the world finds no component in them until they
    // wake.
    EXPECT_EQ(world.FindObjectOfType<Follower>(), nullptr);
    EXPECT_FALSE(operation.isDone());
}

TEST_F(SceneLoaderTest, FailuresTravelInTheTask) {
    struct Case {
        const char* name;
        const char* reason;
    };
    loader.RegisterScene("Broken", "levels/level_01");
    // The first name was never registered; the second is registered but points to an asset of
    // another type. Both fail within one step.
    for (const Case& c : {Case{"Nowhere", "no scene named 'Nowhere'"},
                          Case{"Broken", "level_01.json: is a LevelSetup, expected a Scene"}}) {
        auto operation = loader.LoadSceneAsync(c.name);
        world.Step(kFrame);
        ASSERT_TRUE(operation.isDone()) << c.name;
        EXPECT_THAT(operation.task().result().error(), HasSubstr(c.reason));
    }
}

TEST_F(SceneLoaderTest, FailsWhenTheSceneIsUnloadedMidway) {
    auto operation = loader.LoadSceneAsync("Level_01");
    world.Step(kFrame);
    // After one step the scene is already in the world, though unfinished, so it can be unloaded;
    // the next step notices and ends the task with an error.
    world.UnloadScene(*world.FindScene("Level_01"));
    world.Step(kFrame);
    ASSERT_TRUE(operation.isDone());
    EXPECT_THAT(operation.task().result().error(), HasSubstr("was unloaded while it loaded"));
}

TEST_F(SceneLoaderTest, BuildsThePersistentSceneFromAnAsset) {
    // The persistent scene is named by its asset id, not by a registered scene name.
    ASSERT_TRUE(loader.BuildPersistentScene("scenes/Persistent").ok());
    EXPECT_NE(Root(world.persistentScene(), "Controller"), nullptr);
    EXPECT_THAT(loader.BuildPersistentScene("scenes/None").error(),
                HasSubstr("no such asset file"));
}

TEST_F(SceneLoaderTest, ABrokenSceneLoadsEmptyAndSaysWhy) {
    loader.RegisterScene("Broken", "levels/level_01");
    // The capture has to exist before the load, since the error is logged while LoadScene runs.
    engine::LogCapture log;
    Scene* scene = world.LoadScene("Broken");
    // The world still returns a scene when its file is refused, so the log is where this caller
    // learns the reason.
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->rootObjects().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Broken' stays empty"));
}

}  // namespace
