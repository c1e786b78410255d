#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
class World;
}

namespace engine::render {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

// The part of the target a camera draws into, as fractions of its width and height from the
// bottom-left corner.
struct Viewport {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// A point of view looking along its object's forward (+z). It draws the renderers whose
// object's layer is in its culling mask, into the screen or into its target texture; cameras
// draw in order of depth, lowest first.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = ~0u;
    std::shared_ptr<RenderTexture> targetTexture;
    Viewport rect;
    float depth = 0.0f;
    // When set, the camera's picture reaches its target through this material (a full-screen
    // pass reading the picture as "_MainTex").
    std::shared_ptr<const Material> postProcessMaterial;

    // What asset files set (the target texture and post-process material are set in code).
    template <class V>
    void Reflect(V& v) {
        v("fieldOfView", fieldOfView);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("cullingMask", cullingMask);
        v("depth", depth);
    }

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(World& world);

    bool Sees(int layer) const;
    // Width over height of what this camera draws into: its target texture, else its share
    // of a screen of the given size.
    float Aspect(int screenWidth, int screenHeight) const;

    // From world space into the camera's: x right, y up, z forward (the distance ahead).
    Matrix4 worldToCameraMatrix() const;
    // From the camera's space into clip space with depth in [-1, 1], as OpenGL takes it.
    Matrix4 projectionMatrix(float aspect) const;
    // Pixels from the bottom-left of a screen of the given size; z is the distance ahead.
    Vector3 WorldToScreenPoint(const Vector3& point, int screenWidth, int screenHeight) const;
};

}  // namespace engine::render
