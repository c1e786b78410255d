/*
 * Resolves one material, from the asset or from code, and hands it to the Camera on the same
 * object. Start, SetMaterial and SetEnable all end in Apply, the one place that writes to the
 * camera.
 */
#include "game/look/camera_post_process.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/scenes/game_content.h"

namespace game {

void CameraPostProcess::Start() {
    GameContent* content = GameContent::Installed();
    // A material given through SetMaterial before Start wins, as the asset is loaded only while
    // none is held.
    if (!_material && material.isSet() && content != nullptr) {
        auto loaded = content->database().Load(material);
        if (loaded) {
            _material = std::move(loaded).value();
        } else {
            engine::Log::Error("Post-process of '" + gameObject().name() + "': " + loaded.error());
        }
    }
    Apply();
}

void CameraPostProcess::SetMaterial(std::shared_ptr<const engine::render::Material> value) {
    _material = std::move(value);
    Apply();
}

void CameraPostProcess::SetEnable(bool enable) {
    isEnable = enable;
    Apply();
}

void CameraPostProcess::Apply() {
    if (auto* camera = GetComponent<engine::render::Camera>()) {
        camera->postProcessMaterial = isEnable ? _material : nullptr;
    }
}

}  // namespace game
