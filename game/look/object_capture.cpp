/*
 * Builds the render texture and the unlit material in Start, then lends the material out through
 * the singleton. CaptureMaterial therefore gives null before Start has run.
 */
#include "game/look/object_capture.h"

namespace game {

std::shared_ptr<const engine::render::Material> ObjectCapture::CaptureMaterial() {
    ObjectCapture* capture = Instance();
    return capture ? capture->_captureMaterial : nullptr;
}

void ObjectCapture::Start() {
    _captureTexture = std::make_shared<engine::render::RenderTexture>(
        engine::render::RenderTexture{textureName, textureWidth, textureHeight});
    _captureMaterial = std::make_shared<engine::render::Material>("Unlit", "Object Capture");
    // The material refers to the picture by name, so this must be the name the render texture was
    // created with.
    _captureMaterial->SetTexture("_MainTex", textureName);
    if (captureCamera) captureCamera->targetTexture = _captureTexture;
}

void ObjectCapture::Capture() {
    if (captureCamera) captureCamera->SetEnabled(true);
}

}  // namespace game
