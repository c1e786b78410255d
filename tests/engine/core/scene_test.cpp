/*
 * Drives scenes through a World: creating, registering, loading, activating and unloading them,
 * and searching for components across them. The world starts with an active persistent scene that
 * refuses to unload; a new root object goes to the active scene, while a child goes to its
 * parent's. Unloading takes a scene out of the lookups at once, but its objects live on until the
 * end of the next step, so the tests call Step before they check for destruction. The fixture's
 * journal gives the order of the lifecycle calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using SceneTest = WorldTest;

TEST_F(SceneTest, WorldStartsWithThePersistentSceneActive) {
    EXPECT_EQ(&world.activeScene(), &world.persistentScene());
    EXPECT_EQ(world.persistentScene().name(), "Persistent");
    EXPECT_THAT(world.loadedScenes(), ElementsAre(&world.persistentScene()));
}

TEST_F(SceneTest, CreateSceneAddsALoadedSceneThatIsNotActive) {
    Scene& scene = world.CreateScene("Extra");
    EXPECT_TRUE(scene.isLoaded());
    // A scene made directly, without registration, has no place in the build order and answers -1.
    EXPECT_EQ(scene.buildIndex(), -1);
    EXPECT_EQ(world.FindScene("Extra"), &scene);
    EXPECT_EQ(&world.activeScene(), &world.persistentScene());
    EXPECT_THAT(world.loadedScenes(), ElementsAre(&world.persistentScene(), &scene));
}

TEST_F(SceneTest, LoadSceneBuildsARegisteredSceneWithItsRegistrationOrderAsBuildIndex) {
    std::vector<std::string> built;
    for (const char* name : {"Menu", "Level_1", "Level_2"}) {
        // The builder runs inside LoadScene, which is why the last entry of built can be checked
        // right after each load.
        world.RegisterScene(name, [&built](Scene& scene) { built.push_back(scene.name()); });
    }
    struct Case {
        const char* name;
        int buildIndex;
    };
    // Loads out of registration order, so an index counted from the loads would fail: Level_2 is
    // loaded first and must still answer 2.
    for (const Case& c : {Case{"Level_2", 2}, Case{"Menu", 0}, Case{"Level_1", 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(world.SceneBuildIndex(c.name), c.buildIndex);
        EXPECT_EQ(world.SceneNameByBuildIndex(c.buildIndex), c.name);
        Scene* scene = world.LoadScene(c.name);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name(), c.name);
        EXPECT_EQ(scene->buildIndex(), c.buildIndex);
        EXPECT_EQ(built.back(), c.name);
    }
    // The three loaded scenes and the persistent one.
    EXPECT_EQ(world.loadedScenes().size(), 4u);
}

TEST_F(SceneTest, BuilderPlacesObjectsInTheLoadingScene) {
    world.RegisterScene("Level",
                        [this](Scene& scene) { world.CreateObjectInScene("ground", scene); });
    Scene* level = world.LoadScene("Level");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->rootObjects().size(), 1u);
    EXPECT_EQ(level->rootObjects()[0]->name(), "ground");
    EXPECT_EQ(&level->rootObjects()[0]->scene(), level);
}

TEST_F(SceneTest, LoadingAnUnknownNameLogsAnErrorAndReturnsNull) {
    LogCapture log;
    world.RegisterScene("Known", [](Scene&) {});
    EXPECT_EQ(world.LoadScene("Unknown"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown"));
    EXPECT_EQ(world.loadedScenes().size(), 1u);
    EXPECT_EQ(world.SceneBuildIndex("Unknown"), -1);
    // Only index 0 is registered here; an index past the end gives an empty name.
    EXPECT_EQ(world.SceneNameByBuildIndex(5), "");
}

TEST_F(SceneTest, NewObjectsLandInTheActiveSceneAndChildrenInTheirParentsScene) {
    GameObject& persistentRoot = Object("persistent root");
    Scene& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    EXPECT_EQ(&world.activeScene(), &level);

    GameObject& levelRoot = Object("level root");
    // Level is active at this point, so the child can reach the persistent scene only through its
    // parent.
    GameObject& child = Object("child", &persistentRoot);
    EXPECT_EQ(&persistentRoot.scene(), &world.persistentScene());
    EXPECT_EQ(&levelRoot.scene(), &level);
    EXPECT_EQ(&child.scene(), &world.persistentScene());
    EXPECT_THAT(level.rootObjects(), ElementsAre(&levelRoot));
    EXPECT_THAT(world.persistentScene().rootObjects(), ElementsAre(&persistentRoot));
}

TEST_F(SceneTest, ReparentingMovesTheObjectAndItsChildrenToTheNewParentsScene) {
    Scene& level = world.CreateScene("Level");
    GameObject& holder = world.CreateObjectInScene("holder", level);
    // Level was not made active, so moved and its child start out in the persistent scene.
    GameObject& moved = Object("moved");
    GameObject& grandchild = Object("grandchild", &moved);
    moved.transform().SetParent(&holder.transform());
    EXPECT_EQ(&moved.scene(), &level);
    EXPECT_EQ(&grandchild.scene(), &level);
    EXPECT_TRUE(world.persistentScene().rootObjects().empty());
}

TEST_F(SceneTest, UnloadSceneDestroysItsObjectsAtTheEndOfTheFrame) {
    Scene& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    // Created while Level is active, so root and its child belong to it. Switching back before
    // creating kept puts that one in the persistent scene, where it has to survive the unload.
    GameObject& root = Object("root");
    AddProbe(Object("child", &root), "child");
    const ObjectHandle rootHandle = root.handle();
    world.SetActiveScene(world.persistentScene());
    GameObject& kept = Object("kept");
    // Gets the probe's Start and first updates over with, so the journal read at the end holds
    // only what follows the unload.
    Step();
    TakeJournal();

    world.UnloadScene(level);
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(world.FindScene("Level"), nullptr);
    EXPECT_THAT(world.loadedScenes(), ElementsAre(&world.persistentScene()));
    EXPECT_TRUE(rootHandle);  // still answers until the frame ends
    Step();
    EXPECT_FALSE(rootHandle);
    // The child still goes through one more Update and LateUpdate in the step after the unload;
    // OnDisable and OnDestroy follow within that same step.
    EXPECT_THAT(TakeJournal(), ElementsAre("child.Update", "child.LateUpdate", "child.OnDisable",
                                           "child.OnDestroy"));
    EXPECT_THAT(world.persistentScene().rootObjects(), ElementsAre(&kept));
}

TEST_F(SceneTest, UnloadingTheActiveSceneMakesThePersistentSceneActive) {
    Scene& level = world.CreateScene("Level");
    world.SetActiveScene(level);
    world.UnloadScene(level);
    EXPECT_EQ(&world.activeScene(), &world.persistentScene());

    LogCapture log;
    world.SetActiveScene(level);  // no longer loaded
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level"));
    EXPECT_EQ(&world.activeScene(), &world.persistentScene());
}

TEST_F(SceneTest, ThePersistentSceneRefusesToUnload) {
    // Keeps a handle because it can be asked after the step whether the object still exists, which
    // a reference cannot.
    const ObjectHandle object = Object("manager").handle();
    LogCapture log;
    world.UnloadScene(world.persistentScene());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Step();
    EXPECT_TRUE(object);
    EXPECT_TRUE(world.persistentScene().isLoaded());
}

TEST_F(SceneTest, FindObjectsOfTypeSearchesLoadedScenesAndSkipsInactiveUnlessAsked) {
    Probe& inPersistent = AddProbe(Object("a"), "persistent");
    Scene& level = world.CreateScene("Level");
    Probe& inLevel = AddProbe(world.CreateObjectInScene("b", level), "level");
    GameObject& sleeping = world.CreateObjectInScene("c", level);
    // Switched off before its probe is added. The default search leaves such a component out, and
    // passing true brings it in.
    sleeping.SetActive(false);
    Probe& inactive = AddProbe(sleeping, "inactive");
    Scene& doomed = world.CreateScene("Doomed");
    AddProbe(world.CreateObjectInScene("d", doomed), "doomed");

    world.UnloadScene(doomed);  // excluded at once, before its objects are destroyed
    EXPECT_THAT(world.FindObjectsOfType<Probe>(), UnorderedElementsAre(&inPersistent, &inLevel));
    EXPECT_THAT(world.FindObjectsOfType<Probe>(true),
                UnorderedElementsAre(&inPersistent, &inLevel, &inactive));
    // Two active probes would be right answers, so this rules out only the inactive one and does
    // not depend on search order.
    EXPECT_NE(world.FindObjectOfType<Probe>(), &inactive);

    world.UnloadScene(level);
    // Inactive probes count here, yet the one in Level must not turn up, because its scene is no
    // longer loaded.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), &inPersistent);
}

// An interface that is a component's second base lies at an offset from the component.
struct Listening {
    virtual ~Listening() = default;
    int heard = 0;
};
// Listening comes second among the bases, so converting a pointer to it changes the address. The
// inherited constructors let AddComponent pass the label and journal straight on.
class ListeningProbe : public Probe, public Listening {
public:
    using Probe::Probe;
};

TEST_F(SceneTest, FindingByTypeSeesComponentsAddedAndDestroyedSinceTheLastSearch) {
    Probe& first = AddProbe(Object("a"), "first");
    EXPECT_THAT(world.FindObjectsOfType<Probe>(), ElementsAre(&first));
    // Asking before there is any Listening also makes sure that this empty answer is not given
    // again once one has been added.
    EXPECT_TRUE(world.FindObjectsOfType<Listening>().empty());

    auto& listening = Object("b").AddComponent<ListeningProbe>("listening", journal);
    EXPECT_THAT(world.FindObjectsOfType<Probe>(), ElementsAre(&first, &listening));
    // The cast yields the address of the Listening part; a search that handed back the component's
    // own address under that type would not match.
    EXPECT_THAT(world.FindObjectsOfType<Listening>(),
                ElementsAre(static_cast<Listening*>(&listening)));

    world.Destroy(first);
    EXPECT_THAT(world.FindObjectsOfType<Probe>(), ElementsAre(&listening));  // at once
    world.Step(0.02f);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &listening);
    // Destroys the whole object this time. The search below also takes inactive components, so a
    // null answer means none is left in either state.
    world.Destroy(listening.gameObject());
    world.Step(0.02f);
    EXPECT_EQ(world.FindObjectOfType<Listening>(true), nullptr);
}

}  // namespace
}  // namespace engine::testing
