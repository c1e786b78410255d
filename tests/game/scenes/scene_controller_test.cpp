/*
 * Steps a world at 60 frames per second through start-up, fades and level switches, and checks
 * scene names, fader alpha and event counts after each stretch of time. The fixture writes its
 * assets first, then Boot starts the SDK, installs the content and builds the persistent scene.
 * The level scenes hold one plain object, so the tests raise OnLevelLoaded themselves to begin the
 * reveal. Table tests call NewWorld before each Boot so that no case inherits the previous one's
 * scenes.
 */
#include <gtest/gtest.h>

#include "engine/platform/frame_rate.h"

#include <functional>
#include <string>

#include "engine/core/connections.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

#include "game/core/game_controller.h"
#include "game/scenes/scene_controller.h"
#include "scenes_fixture.h"

namespace game::testing {
namespace {

// Event handlers are bound to its address, so an instance must stay in place for as long as its
// subscription lives.
struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

// The persistent scene with its controller over two sequences: "main" plays levels 1..20 in
// order, "reversed" plays them from 20 down. The fader is a full-screen canvas with an opaque
// image, the loading bar a filled image on it.
class SceneControllerTest : public ScenesTest {
protected:
    SceneControllerTest() {
        // The files must exist before Boot, because InstallContent registers the scenes folder
        // only if it finds one on disk.
        WriteLevels(20);
        WriteSequence("sequences/main", {{{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}},
                                         {{11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}}});
        WriteSequence("sequences/reversed", {{{20, 19, 18, 17, 16, 15, 14, 13, 12, 11},
                                              {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}});
        // With fadeDuration at 1, elapsed seconds translate directly into alpha: half a second
        // into either fade gives about 0.5. The tests' waits and expected alphas depend on that
        // value.
        WriteAsset("persistent/Persistent", R"({"type": "Scene", "objects": [
            {"name": "Fader", "components": [{"type": "RectTransform"},
                {"type": "Canvas", "fields": {"sortOrder": 100}},
                {"type": "CanvasGroup", "fields": {"alpha": 1}},
                {"type": "Image", "fields": {"color": [0, 0, 0, 1]}}],
             "children": [{"name": "Loading", "components": [{"type": "RectTransform"},
                 {"type": "LoadingPanel", "fields": {"fillImage": {"path": "Fader/Loading/Fill"}}}],
                 "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
                     {"type": "Image", "fields": {"raycastTarget": false, "type": 1}}]}]}]},
            {"name": "Camera"},
            {"name": "SceneController", "components": [{"type": "SceneController", "fields": {
                "faderCanvasGroup": {"path": "Fader"}, "loadingPanel": {"path": "Fader/Loading"},
                "camera": {"path": "Camera"}, "fadeDuration": 1,
                "levelSequence": [{"id": "sequences/main"}, {"id": "sequences/reversed"}]}}]}]})");
    }

    // The remote JSON chooses the level sequence, and the SDK delay of 0.5 seconds leaves 30
    // frames in which the controller can be seen waiting. The SDK and the content must be in place
    // before the persistent scene is built.
    SceneController& Boot(const std::string& remote = "{}", double sdkDelay = 0.5) {
        StartSdkWithRemote(remote, sdkDelay);
        GameContent& content = InstallContent();
        const auto built = content.scenes().BuildPersistentScene("persistent/Persistent");
        EXPECT_TRUE(built) << built.error();
        SceneController* controller = SceneController::Instance();
        EXPECT_NE(controller, nullptr);
        // The controller exists only once the scene is built, so anything it raised during the
        // build is not counted.
        sceneConnections_ +=
            controller->OnBeforeSceneUnload.Subscribe<&Counter::Hit>(&beforeUnload_);
        sceneConnections_ += controller->OnAfterSceneLoad.Subscribe<&Counter::Hit>(&afterLoad_);
        return *controller;
    }

    // Boots, loads the stored level and lets it reveal itself.
    SceneController& BootIntoLevel() {
        // The first wait covers the 0.5 second SDK delay and the load. The second outlasts the one
        // second fade, so callers start with a clear fader and no transition under way.
        SceneController& controller = Boot();
        Seconds(1.5);
        GameController::OnLevelLoaded.Raise();
        Seconds(1.5);
        return controller;
    }

    // The condition is tested before each step, so one that already holds costs no frames. The
    // limit of 600 frames is 10 seconds of world time, after which the last evaluation returns
    // false. The condition is evaluated once more after the loop, so it should have no side
    // effects.
    bool StepUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int frame = 0; frame < limit && !condition(); ++frame) Frames(1);
        return condition();
    }

    std::string ActiveScene() const { return world_->activeScene().name(); }
    // The persistent scene counts too: 1 means no level is loaded, 2 means exactly one level
    // beside it.
    std::size_t LoadedScenes() const { return world_->loadedScenes().size(); }
    // The persistent asset has a single CanvasGroup, so a lookup by type finds the fader. A second
    // one in a test would make this ambiguous.
    engine::ui::CanvasGroup& Fader() const {
        return *world_->FindObjectOfType<engine::ui::CanvasGroup>(true);
    }
    // Goes through the panel's own reference, so it also depends on the fill image path in the
    // asset being resolved.
    engine::ui::Image& LoadingFill() const {
        return *world_->FindObjectOfType<LoadingPanel>(true)->fillImage.get();
    }

    // A level screen's button in the middle of the screen, below the fader, and the event
    // system that takes touches to it.
    engine::ui::Button& PlaceButton() {
        // Needs a booted world, since the button goes into the persistent scene, where it survives
        // level switches. On this screen size the middle is (540, 960), the point the press test
        // clicks.
        world_->input().SetScreenSize({1080.0f, 1920.0f});
        engine::GameObject& screens =
            world_->CreateObjectInScene("Screens", world_->persistentScene());
        screens.AddComponent<engine::ui::RectTransform>();
        // Sorted at 10, under the fader's 100, so the fader gets a touch first while it blocks
        // raycasts.
        screens.AddComponent<engine::ui::Canvas>().SetSortOrder(10);
        engine::GameObject& play = world_->CreateObject("Play", &screens.transform());
        play.AddComponent<engine::ui::RectTransform>();
        play.AddComponent<engine::ui::Image>();
        screens.AddComponent<engine::ui::EventSystem>();
        return play.AddComponent<engine::ui::Button>();
    }
    bool PlayReachable() const { return engine::ui::Pointer(*world_).FindClickPoint("Play").ok(); }
    engine::GameObject& Camera() const {
        // The camera object has no components in the asset, so it is found by name among the
        // roots.
        for (engine::GameObject* root : world_->persistentScene().rootObjects()) {
            if (root->name() == "Camera") return *root;
        }
        // Records the failure and still returns a valid reference, which relies on the scene
        // having at least one root.
        ADD_FAILURE() << "no camera";
        return *world_->persistentScene().rootObjects().front();
    }

    Counter beforeUnload_;
    Counter afterLoad_;
    // Declared after the counters, so it is destroyed before them and no subscription outlasts its
    // target.
    engine::Connections sceneConnections_;
};

TEST_F(SceneControllerTest, StartUpWaitsForTheSdkThenLoadsTheStoredLevelBehindAnOpaqueFader) {
    StoreLevel(11);
    // Starts from a different value, so the later check for 60 proves that start-up set the frame
    // rate.
    engine::FrameRate::SetTarget(engine::FrameRate::kUnlimited);
    SceneController& controller = Boot();
    auto& panel = *world_->FindObjectOfType<LoadingPanel>();
    // 0.3 seconds is 18 frames, still inside the 30 frame SDK delay: only the persistent scene is
    // loaded and the bar is part way.
    Seconds(0.3);
    EXPECT_EQ(LoadedScenes(), 1u);
    EXPECT_GT(panel.FillAmount(), 0.0f);
    EXPECT_LT(panel.FillAmount(), panel.maxLoading);
    EXPECT_FLOAT_EQ(LoadingFill().fillAmount(), panel.FillAmount());

    Seconds(1.0);
    EXPECT_EQ(engine::FrameRate::Target(), 60);
    EXPECT_EQ(ActiveScene(), "Level_11");
    EXPECT_EQ(controller.persistentLevelName, "Persistent");
    EXPECT_FLOAT_EQ(panel.FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(LoadingFill().fillAmount(), 1.0f);
    EXPECT_FALSE(Camera().activeSelf());
    EXPECT_FALSE(controller.isTransitionRunning());
    // Opaque until the level has spawned its player, however long that takes.
    Seconds(2.0);
    EXPECT_NEAR(Fader().alpha, 1.0f, 1e-5f);
    EXPECT_TRUE(panel.gameObject().activeSelf());

    GameController::OnLevelLoaded.Raise();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    Seconds(0.5);
    // The tolerance of 0.05 allows three frames of drift in a one second fade.
    EXPECT_NEAR(Fader().alpha, 0.5f, 0.05f);
    Seconds(0.6);
    EXPECT_EQ(Fader().alpha, 0.0f);
    EXPECT_FALSE(Fader().blocksRaycasts());
    // Counts never go below zero, so a zero sum means the first load raised neither event.
    EXPECT_EQ(beforeUnload_.count + afterLoad_.count, 0);
}

TEST_F(SceneControllerTest, ASwitchWithFadeUnloadsTheLevelAndLoadsTheNextBehindTheFader) {
    SceneController& controller = BootIntoLevel();
    ASSERT_EQ(ActiveScene(), "Level_01");
    controller.LoadLevelScene(6);
    // Half way through the fade-out the old level must still be active, since the unload waits for
    // an opaque fader.
    Seconds(0.5);
    EXPECT_NEAR(Fader().alpha, 0.5f, 0.05f);
    EXPECT_EQ(ActiveScene(), "Level_01");
    ASSERT_TRUE(StepUntil([&] { return !controller.isTransitionRunning(); }));
    EXPECT_EQ(ActiveScene(), "Level_06");
    EXPECT_EQ(LoadedScenes(), 2u);
    EXPECT_EQ(beforeUnload_.count, 1);
    EXPECT_EQ(afterLoad_.count, 1);
    EXPECT_FALSE(Camera().activeSelf());
    // OnLevelLoaded is not raised again after the switch, so the fader stays opaque over the new
    // level.
    EXPECT_NEAR(Fader().alpha, 1.0f, 1e-5f);
    EXPECT_TRUE(Fader().blocksRaycasts());
}

// Each case drives a fresh world to one phase and then asks whether the button can be clicked.
// Only a fully clear fader lets touches through; half faded still blocks.
TEST_F(SceneControllerTest, TheFaderKeepsTouchesOffTheScreensBelowUntilItIsClear) {
    const auto reveal = [&] {
        Seconds(1.5);
        GameController::OnLevelLoaded.Raise();
    };
    const auto clear = [&] {
        reveal();
        Seconds(1.1);
    };
    const struct {
        const char* phase;
        std::function<void(SceneController&)> reach;
        bool reachable;
    } cases[] = {
        {"before the SDK is up", [&](SceneController&) { Frames(1); }, false},
        {"during the first load",
         [&](SceneController& c) {
             // A failed ASSERT inside a lambda leaves only the lambda, so the loop still makes its
             // reachability check for this case.
             ASSERT_TRUE(StepUntil([&] { return c.isTransitionRunning(); }));
         },
         false},
        {"loaded, the player not yet spawned", [&](SceneController&) { Seconds(1.5); }, false},
        {"half faded in",
         [&](SceneController&) {
             reveal();
             Seconds(0.5);
         },
         false},
        {"clear", [&](SceneController&) { clear(); }, true},
        {"fading out for the next level",
         [&](SceneController& c) {
             clear();
             c.LoadLevelScene(6);
             Seconds(0.5);
         },
         false},
        {"opaque while the next level loads",
         [&](SceneController& c) {
             clear();
             c.LoadLevelScene(6);
             // No longer fading but still in transition marks the stretch where the old level is
             // unloaded and the next one loads.
             ASSERT_TRUE(StepUntil([&] { return !c.isFading(); }));
             ASSERT_TRUE(c.isTransitionRunning());
         },
         false},
        {"the next level loaded, its player not yet spawned",
         [&](SceneController& c) {
             clear();
             c.LoadLevelScene(6);
             ASSERT_TRUE(StepUntil([&] { return !c.isTransitionRunning(); }));
         },
         false},
        {"the next level in view",
         [&](SceneController& c) {
             clear();
             c.LoadLevelScene(6);
             ASSERT_TRUE(StepUntil([&] { return !c.isTransitionRunning(); }));
             GameController::OnLevelLoaded.Raise();
             Seconds(1.1);
         },
         true},
    };
    for (const auto& c : cases) {
        NewWorld();
        SceneController& controller = Boot();
        PlaceButton();
        c.reach(controller);
        EXPECT_EQ(PlayReachable(), c.reachable) << c.phase;
    }
}

TEST_F(SceneControllerTest, APressOnTheFaderReachesNothingBelowIt) {
    Boot();
    engine::ui::Button& play = PlaceButton();
    Counter clicks;
    const engine::Connection click = play.onClick.Subscribe<&Counter::Hit>(&clicks);
    engine::ui::Pointer finger(*world_);
    Seconds(1.5);
    GameController::OnLevelLoaded.Raise();
    Seconds(0.5);
    finger.ClickAt({540.0f, 960.0f});
    Frames(3);
    EXPECT_EQ(clicks.count, 0) << "pressed through the fader while it fades in";
    // Adds up to 0.5 + 0.05 + 0.6 = 1.15 seconds since the reveal began, just past the one second
    // fade.
    Seconds(0.6);
    finger.ClickAt({540.0f, 960.0f});
    Frames(3);
    EXPECT_EQ(clicks.count, 1) << "a press once the fader is clear reaches the button";
}

TEST_F(SceneControllerTest, AFreezeFrameSwitchHasNoFadeAndRaisesAfterLoadLate) {
    SceneController& controller = BootIntoLevel();
    controller.LoadSceneByFreezeFrame("Level_09");
    Seconds(0.15);
    EXPECT_EQ(ActiveScene(), "Level_01");
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Level_09"; }));
    // The new scene is already active here, yet the event comes only between this moment and the
    // end of the transition.
    EXPECT_EQ(afterLoad_.count, 0);
    ASSERT_TRUE(StepUntil([&] { return !controller.isTransitionRunning(); }));
    EXPECT_EQ(beforeUnload_.count, 1);
    EXPECT_EQ(afterLoad_.count, 1);
    EXPECT_EQ(Fader().alpha, 0.0f);
}

// Each case stops in a different busy phase and then tries all three ways of asking for a level.
TEST_F(SceneControllerTest, RequestsWhileATransitionRunsAreDropped) {
    struct Case {
        const char* phase;
        std::function<void(SceneController&)> reach;
        const char* expectedScene;
    };
    const Case cases[] = {
        {"first load",
         [&](SceneController& c) {
             ASSERT_TRUE(StepUntil([&] { return c.isTransitionRunning(); }));
         },
         "Level_01"},
        {"fade-out of a switch",
         [&](SceneController& c) {
             Seconds(1.5);
             GameController::OnLevelLoaded.Raise();
             Seconds(1.5);
             c.LoadSceneByFade("Level_04");
             Seconds(0.3);
         },
         "Level_04"},
        {"unload and load of a switch",
         [&](SceneController& c) {
             Seconds(1.5);
             GameController::OnLevelLoaded.Raise();
             Seconds(1.5);
             c.LoadSceneByFade("Level_04");
             ASSERT_TRUE(StepUntil([&] { return !c.isFading(); }));
             ASSERT_TRUE(c.isTransitionRunning());
         },
         "Level_04"},
        {"fade-in after a load",
         [&](SceneController&) {
             // The fade-in counts as busy as well, although the level is already loaded, so
             // Level_01 must remain.
             Seconds(1.5);
             GameController::OnLevelLoaded.Raise();
             Seconds(0.3);
         },
         "Level_01"},
    };
    for (const Case& c : cases) {
        NewWorld();
        SceneController& controller = Boot();
        c.reach(controller);
        // Three distinct targets, 15, 16 and 17, make a request that slips through visible by its
        // scene name.
        controller.LoadSceneByFade("Level_15");
        controller.LoadSceneByFreezeFrame("Level_16");
        controller.LoadLevelScene(17);
        // Long enough for a postponed request to fade and load, so requests that were queued
        // instead of dropped would show up.
        Seconds(4.0);
        EXPECT_EQ(ActiveScene(), c.expectedScene) << c.phase;
        EXPECT_EQ(LoadedScenes(), 2u) << c.phase;
        EXPECT_FALSE(controller.isTransitionRunning()) << c.phase;
    }
}

// Two sequences give valid indices 0 and 1: 7 is clamped to 1, whose first level is Level_20, and
// -3 to 0, whose first is Level_01. A missing value also selects index 0.
TEST_F(SceneControllerTest, TheSequenceIndexIsClampedToTheAuthoredSequences) {
    const struct {
        const char* remote;
        const char* firstLevelScene;
    } cases[] = {
        {"{}", "Level_01"},
        {R"({"levelSequenceIndex": 1})", "Level_20"},
        {R"({"levelSequenceIndex": 7})", "Level_20"},
        {R"({"levelSequenceIndex": -3})", "Level_01"},
    };
    for (const auto& c : cases) {
        NewWorld();
        SceneController& controller = Boot(c.remote, 0.0);
        ASSERT_NE(controller.LevelSequence(), nullptr);
        EXPECT_EQ(controller.LevelSequence()->GetLevel(1).SceneName(), c.firstLevelScene)
            << c.remote;
    }
}

}  // namespace
}  // namespace game::testing
