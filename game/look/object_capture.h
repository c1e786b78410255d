#pragma once

#include <memory>
#include <string>

#include "engine/assets/link.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/core/scene_singleton.h"

namespace game {

// A camera that pictures an object into a texture for the UI, switched on by Capture. The
// material showing the picture is shared with whoever draws it.
class ObjectCapture : public SceneSingleton<ObjectCapture> {
public:
    engine::assets::Link<engine::render::Camera> captureCamera;
    std::string textureName = "object_capture";
    int textureWidth = 512;
    int textureHeight = 512;

    template <class V>
    void Reflect(V& v) {
        v("captureCamera", captureCamera);
        v("textureName", textureName);
        v("textureWidth", textureWidth);
        v("textureHeight", textureHeight);
    }

    // The living capture's material ("_MainTex" is the picture), or null.
    static std::shared_ptr<const engine::render::Material> CaptureMaterial();
    const std::shared_ptr<engine::render::RenderTexture>& captureTexture() const {
        return _captureTexture;
    }
    void Capture();

protected:
    void Start() override;

private:
    std::shared_ptr<engine::render::RenderTexture> _captureTexture;
    std::shared_ptr<engine::render::Material> _captureMaterial;
};

}  // namespace game
