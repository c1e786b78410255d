/*
 * Copies the active scene's name into a label, touching the label's text only when the name
 * differs from the last one written, and hides the label at the start unless names are wanted.
 */
#include "game/debug/debug_info.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace game {

void DebugInfo::Start() {
    if (sceneNameText) sceneNameText->gameObject().SetActive(isShowSceneName);
}

void DebugInfo::Update() {
    if (!isShowSceneName || !sceneNameText) return;
    const std::string& name = world().activeScene().name();
    if (name == _sceneName) return;
    _sceneName = name;
    sceneNameText->text = _sceneName;
}

}  // namespace game
