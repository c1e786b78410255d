#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/core/level_flow_ports.h"
#include "game/scenes/level_sequence_setup.h"
#include "game/scenes/loading_panel.h"

namespace game {

// Lives in the persistent scene for the whole run of the app. Once the publishing SDK is up it
// loads the level scene of the stored level beside the persistent scene behind an opaque
// fader and the loading bar, and later swaps level scenes behind a fade. The level reveals
// itself (fade back in) when its GameController has spawned the player.
//
// The fader catches every touch while it covers any of the view, so nothing below it is pressed
// while a level is swapped or still coming into view; once clear it lets touches through.
//
// One transition runs at a time: a load asked for while one runs, or while the fader is still
// fading, is dropped.
class SceneController : public FlowScenes {
public:
    // The controller of the persistent scene, or null (a level opened on its own).
    static SceneController* Instance() { return _instance.Get(); }

    engine::Event<> OnBeforeSceneUnload;
    engine::Event<> OnAfterSceneLoad;

    // A full-screen group above every level screen, with an opaque image under it.
    engine::assets::Link<engine::ui::CanvasGroup> faderCanvasGroup;
    engine::assets::Link<LoadingPanel> loadingPanel;
    float fadeDuration = 1.0f;
    // Renders while no level scene is shown.
    engine::assets::Link<engine::GameObject> camera;
    std::string persistentLevelName;
    std::vector<engine::assets::AssetRef<LevelSequenceSetup>> levelSequence;

    // Timed sequences; callers start them and may forget them.
    void LoadSceneByFade(const std::string& sceneName);
    // The short transition: no fade, a freeze of 0.2 s on either side of the swap.
    void LoadSceneByFreezeFrame(const std::string& sceneName);
    void LoadLevelScene(int level) override;

    // The sequence at the configuration's levelSequenceIndex, clamped to the authored ones;
    // null when none is authored.
    LevelSequenceSetup* LevelSequence();
    bool isTransitionRunning() const { return _isTransitionRunning; }
    bool isFading() const { return _isFading; }

    template <class V>
    void Reflect(V& v) {
        v("faderCanvasGroup", faderCanvasGroup);
        v("loadingPanel", loadingPanel);
        v("fadeDuration", fadeDuration);
        v("camera", camera);
        v("persistentLevelName", persistentLevelName);
        v("levelSequence", levelSequence);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Switch { Fade, FreezeFrame };

    void LoadSceneBy(Switch kind, const std::string& sceneName);
    void LoadLevelSequences();
    void OnLevelLoaded();

    engine::Coroutine Initiation();
    engine::Coroutine Transition(Switch kind, std::string sceneName);
    engine::Coroutine FirstLoad(std::string sceneName);
    engine::Coroutine SwitchWithFade(std::string sceneName);
    engine::Coroutine SwitchByFreezeFrame(std::string sceneName);
    engine::Coroutine UnloadActiveScene();
    engine::Coroutine LoadAndActivate(std::string sceneName, bool& loaded);
    engine::Coroutine FadeTo(float targetAlpha);
    void CoverAtOnce();
    void SetCameraActive(bool active);

    inline static engine::Handle<SceneController> _instance;

    std::vector<LevelSequenceSetup> _sequences;
    bool _isTransitionRunning = false;
    bool _isFading = false;
    bool _isFirsLoading = true;
    engine::Connections _connections;
};

}  // namespace game
