/*
 * Runs level scene changes as coroutines. Initiation waits for the publishing wrapper and then
 * asks for the stored level's scene; later requests enter by the same gate, LoadSceneBy, which
 * starts a Transition or drops the request. Transition chooses between the first load, the fade
 * and the freeze, and all three finish through LoadAndActivate. Uncovering is not part of a
 * transition: the OnLevelLoaded event hides the loading panel and starts the fade to clear.
 */
#include "game/scenes/scene_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/load_failure.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/platform/frame_rate.h"
#include "engine/platform/trace.h"
#include "game/core/game_controller.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/brennik_wrapper.h"
#include "game/remote/default_remote_data.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {
constexpr float kFreezeSeconds = 0.2f;
constexpr int kTargetFrameRate = 60;

// Holds a flag up for as long as a sequence lives, however it ends.
class RaisedFlag {
public:
    // The flag is held by reference and must outlive the coroutine frame this object lives in. The
    // destructor lowers it on every co_return and also when the frame is destroyed early.
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RaisedFlag() { _flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& _flag;
};
}  // namespace

void SceneController::Awake() {
    FlowScenes::Awake();
    // The first controller to wake keeps the place; a later one does not replace it.
    if (!_instance) _instance = this;
    LoadLevelSequences();
    // The configuration's level-sequence text defaults to the record of the sequence in use
    // when no other default is authored.
    if (DefaultRemoteData* defaults = DefaultRemoteData::Instance()) {
        // The callback captures a handle instead of this, so a call made after the controller is
        // gone gives null. The index is clamped: with 3 sequences, 7 reads the last and -1 the
        // first.
        defaults->levelSequenceFallback =
            [self = engine::Handle<SceneController>(*this)](int index) -> const LevelSequenceData* {
            if (!self || self->_sequences.empty()) return nullptr;
            const int last = static_cast<int>(self->_sequences.size()) - 1;
            return &self->_sequences[static_cast<std::size_t>(std::clamp(index, 0, last))].data;
        };
    }
}

void SceneController::LoadLevelSequences() {
    GameContent* content = GameContent::Installed();
    if (!content) {
        engine::Log::Error("SceneController: no game content is installed to load sequences from");
        return;
    }
    for (const auto& reference : levelSequence) {
        auto loaded = content->database().Load(reference);
        if (!loaded) {
            engine::LoadFailure::Report(world(), "SceneController: " + loaded.error());
            // A sequence that fails to load is reported and left out, so those after it move down
            // one index.
            continue;
        }
        // Stored as a copy because the level lookups write currentPackIndex and
        // currentLocationIndex into the sequence.
        _sequences.push_back(*loaded.value());
    }
}

void SceneController::Start() {
    // Subscribed before Initiation starts, so the first level's event finds its listener.
    _connections += GameController::OnLevelLoaded.Subscribe<&SceneController::OnLevelLoaded>(this);
    StartCoroutine(Initiation());
}

void SceneController::OnDestroy() {
    // Only the registered controller clears the instance; destroying another one leaves it alone.
    if (_instance.Get() == this) _instance = nullptr;
}

// The index is read from the configuration at each call, so a changed configuration takes effect
// at the next request. The pointer leads into _sequences, which is filled only during Awake.
LevelSequenceSetup* SceneController::LevelSequence() {
    if (_sequences.empty()) return nullptr;
    const int last = static_cast<int>(_sequences.size()) - 1;
    const int index = std::clamp(BrennikGameConfig::Current().levelSequenceIndex, 0, last);
    return &_sequences[static_cast<std::size_t>(index)];
}

engine::Coroutine SceneController::Initiation() {
    co_await engine::WaitUntil([] { return BrennikWrapper::IsInitialized(); });
    engine::FrameRate::SetTarget(kTargetFrameRate);
    persistentLevelName = world().activeScene().name();
    LevelSequenceSetup* sequence = LevelSequence();
    if (!sequence) {
        engine::LoadFailure::Report(
            world(), "SceneController: no level sequence is authored; nothing to load");
        co_return;
    }
    LoadSceneByFade(sequence->CurrentLevel().SceneName());
}

void SceneController::LoadLevelScene(int level) {
    LevelSequenceSetup* sequence = LevelSequence();
    if (!sequence) {
        engine::LoadFailure::Report(
            world(), "SceneController: no level sequence is authored; nothing to load");
        return;
    }
    LoadSceneByFade(sequence->GetLevel(level).SceneName());
}

void SceneController::LoadSceneByFade(const std::string& sceneName) {
    LoadSceneBy(Switch::Fade, sceneName);
}

void SceneController::LoadSceneByFreezeFrame(const std::string& sceneName) {
    LoadSceneBy(Switch::FreezeFrame, sceneName);
}

void SceneController::LoadSceneBy(Switch kind, const std::string& sceneName) {
    // Both flags are needed: the fade to clear that OnLevelLoaded starts runs outside any
    // transition, so _isTransitionRunning alone would not cover it.
    if (_isTransitionRunning || _isFading) return;
    StartCoroutine(Transition(kind, sceneName));
}

// The name is taken by value because the coroutine goes on after the caller's string may have
// ended.
engine::Coroutine SceneController::Transition(Switch kind, std::string sceneName) {
    const RaisedFlag running(_isTransitionRunning);
    // With the persistent scene active there is no level scene to unload, so the requested kind of
    // switch is ignored.
    if (&world().activeScene() == &world().persistentScene()) {
        co_await FirstLoad(std::move(sceneName));
    } else if (kind == Switch::Fade) {
        co_await SwitchWithFade(std::move(sceneName));
    } else {
        co_await SwitchByFreezeFrame(std::move(sceneName));
    }
}

engine::Coroutine SceneController::FirstLoad(std::string sceneName) {
    CoverAtOnce();
    bool loaded = false;
    co_await LoadAndActivate(std::move(sceneName), loaded);
    // The fader stays opaque until the level raises OnLevelLoaded.
    if (loaded) SetCameraActive(false);
}

// The order matters: the cover is opaque before anything changes, the camera is on before the old
// scene goes, and OnBeforeSceneUnload is raised while that scene still exists. If the load fails,
// the camera stays on and OnAfterSceneLoad is not raised.
engine::Coroutine SceneController::SwitchWithFade(std::string sceneName) {
    co_await FadeTo(1.0f);
    SetCameraActive(true);
    OnBeforeSceneUnload.Raise();
    co_await UnloadActiveScene();
    // Comes after UnloadActiveScene has waited a frame, when the old scene's objects no longer
    // hold on to their assets.
    if (GameContent* content = GameContent::Installed()) {
        content->addressables().ReleaseUnusedAssets();
    }
    bool loaded = false;
    co_await LoadAndActivate(std::move(sceneName), loaded);
    if (!loaded) co_return;
    SetCameraActive(false);
    OnAfterSceneLoad.Raise();
}

// Follows the order of SwitchWithFade but leaves the fader alone and releases no addressables. The
// second wait delays OnAfterSceneLoad and keeps the transition flag up, so requests made during it
// are dropped.
engine::Coroutine SceneController::SwitchByFreezeFrame(std::string sceneName) {
    co_await engine::WaitSeconds(kFreezeSeconds);
    SetCameraActive(true);
    OnBeforeSceneUnload.Raise();
    co_await UnloadActiveScene();
    bool loaded = false;
    co_await LoadAndActivate(std::move(sceneName), loaded);
    if (!loaded) co_return;
    SetCameraActive(false);
    co_await engine::WaitSeconds(kFreezeSeconds);
    OnAfterSceneLoad.Raise();
}

engine::Coroutine SceneController::UnloadActiveScene() {
    engine::Scene& scene = world().activeScene();
    // The name is traced before the unload, while the scene is still there to be read.
    engine::Trace::Write("scene", scene.name(), {{"state", "unloaded"}});
    world().UnloadScene(scene);
    // Its objects go at the end of this frame.
    co_await engine::NextFrame();
}

// The result goes out through loaded, which refers to a local of the awaiting coroutine. Callers
// set it to false first; it turns true only at the very end, so each early return counts as a
// failure.
engine::Coroutine SceneController::LoadAndActivate(std::string sceneName, bool& loaded) {
    GameContent* content = GameContent::Installed();
    if (!content) {
        engine::Log::Error("SceneController: no game content is installed to load '" + sceneName +
                           "' from");
        co_return;
    }
    const engine::assets::SceneLoadOperation operation =
        content->scenes().LoadSceneAsync(sceneName);
    // Only the first load to get this far drives the loading bar. The flag drops even without a
    // panel or when that load then fails.
    if (_isFirsLoading) {
        if (LoadingPanel* panel = loadingPanel.get()) panel->StarSecondLoading(operation);
        _isFirsLoading = false;
    }
    const engine::Result<engine::Scene*> scene = co_await operation.task();
    if (!scene) {
        engine::LoadFailure::Report(world(), "SceneController: level scene '" + sceneName +
                                                 "' did not load: " + scene.error());
        co_return;
    }
    // Making the level scene active is also what sends the next Transition past the first-load
    // branch.
    world().SetActiveScene(*world().loadedScenes().back());
    engine::Trace::Write("scene", world().activeScene().name(), {{"state", "loaded"}});
    loaded = true;
}

void SceneController::CoverAtOnce() {
    if (engine::ui::CanvasGroup* fader = faderCanvasGroup.get()) {
        fader->alpha = 1.0f;
        fader->SetBlocksRaycasts(true);
    }
}

// The speed is fixed from the starting distance, so a fade lasts fadeDuration wherever it begins:
// from 0.25 to 1 in 1 s it moves 0.75 per second. Touches are blocked throughout, in both
// directions.
engine::Coroutine SceneController::FadeTo(float targetAlpha) {
    engine::ui::CanvasGroup* fader = faderCanvasGroup.get();
    if (!fader) co_return;
    const RaisedFlag fading(_isFading);
    fader->SetBlocksRaycasts(true);
    // Without a duration the alpha jumps to its target and the speed is 0, so the loop below ends
    // at its first check.
    if (fadeDuration <= 0.0f) fader->alpha = targetAlpha;
    const float speed =
        fadeDuration > 0.0f ? std::fabs(fader->alpha - targetAlpha) / fadeDuration : 0.0f;
    // The link is resolved again after each awaited frame, because the fader may have been
    // destroyed meanwhile; the fade then just ends.
    while ((fader = faderCanvasGroup.get()) != nullptr) {
        if (engine::math::Approximately(fader->alpha, targetAlpha)) {
            // An opaque cover still hides a level being swapped: only a clear one lets go.
            fader->SetBlocksRaycasts(!engine::math::Approximately(targetAlpha, 0.0f));
            co_return;
        }
        fader->alpha = engine::math::MoveTowards(fader->alpha, targetAlpha,
                                                 speed * world().time().deltaTime());
        co_await engine::NextFrame();
    }
}

// Starts the fade without waiting for it; until it ends, _isFading holds off new loads.
void SceneController::OnLevelLoaded() {
    if (LoadingPanel* panel = loadingPanel.get()) panel->HidePanel();
    StartCoroutine(FadeTo(0.0f));
}

// Without a linked camera object this does nothing, and the switch goes on.
void SceneController::SetCameraActive(bool active) {
    if (engine::GameObject* object = camera.get()) object->SetActive(active);
}

}  // namespace game
