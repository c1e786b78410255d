/*
 * Picks a world's main camera and carries points from world space to the screen.
 * WorldToScreenPoint chains the rest: the view matrix, the projection for the camera's aspect, the
 * division by w, then the viewport. View and projection share one left-handed convention with +z
 * ahead, so they must change together.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::render {

Camera* Camera::main(World& world) {
    // Asked every frame (level of detail, effects facing the view): no list is built.
    Camera* found = nullptr;
    world.ForEachObjectOfType<Camera>([&](Camera& camera) {
        // The callback cannot end the walk, so the null test keeps the first match from being
        // replaced by later ones.
        if (found == nullptr && camera.isActiveAndEnabled() &&
            camera.gameObject().CompareTag(kMainCameraTag)) {
            found = &camera;
        }
    });
    return found;
}

bool Camera::Sees(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. A mask of 5 sees layers 0 and 2, not 1.
    return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
}

float Camera::Aspect(int screenWidth, int screenHeight) const {
    if (targetTexture) return targetTexture->aspect();
    const float width = static_cast<float>(screenWidth) * rect.width;
    const float height = static_cast<float>(screenHeight) * rect.height;
    // A view without height, as in a minimised window, gets a square aspect instead of a division
    // by zero.
    return height > 0.0f ? width / height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Scale of the camera's object must not squash the view.
    const Matrix4 placement = glm::translate(Matrix4(1.0f), transform().position()) *
                              glm::mat4_cast(transform().rotation());
    return glm::inverse(placement);
}

Matrix4 Camera::projectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point, int screenWidth, int screenHeight) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(point, 1.0f);
    const Vector4 clip = projectionMatrix(Aspect(screenWidth, screenHeight)) * view;
    // In perspective w is the distance ahead, zero in the camera's own plane. Behind the camera it
    // is negative and mirrors x and y, so callers need to check that the returned z is positive.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    const Vector2 ndc{clip.x / w, clip.y / w};
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    // With rect.x and rect.width both 0.5 on a screen 800 wide, ndc.x 0 gives (0.5 + 0.5 * 0.5) *
    // 800 = 600.
    return {(rect.x + (ndc.x * 0.5f + 0.5f) * rect.width) * width,
            (rect.y + (ndc.y * 0.5f + 0.5f) * rect.height) * height, view.z};
}

}  // namespace engine::render
