/*
 * Renders scene depth from the sun into a texture that shaders sample with a built-in comparison.
 * Begin redirects drawing to that texture and leaves its framebuffer and viewport in place, so the
 * caller must set its own again afterwards. LightViewProjection supplies the matrix used both to
 * draw the map and to look it up.
 */
#include "engine/gl/shadow_map.h"

#include <epoxy/gl.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

ShadowMap::ShadowMap() {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing depths, as sampler2DShadow requires; linear
    // filtering can then blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the depth mask; with it off, the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4 ShadowMap::LightViewProjection(const Vector3& direction, const Vector3& centre) {
    const Vector3 along =
        glm::length(direction) > 0.0f ? glm::normalize(direction) : Vector3(0.0f, -1.0f, 0.0f);
    // lookAt needs an up vector that is not parallel to the view, so a nearly vertical sun uses z.
    const Vector3 up = std::abs(along.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // With the eye 60 units back and planes at 1 and 120, depth reaches 59 units towards the sun
    // and 60 beyond the centre.
    constexpr float kBack = 60.0f;
    const Matrix4 view = glm::lookAt(centre - along * kBack, centre, up);
    const Matrix4 projection = glm::ortho(-kRadius, kRadius, -kRadius, kRadius, 1.0f, kBack * 2.0f);
    Matrix4 viewProjection = projection * view;
    // Moved by whole texels only, so the shadows' edges do not crawl as the camera moves.
    const Vector4 origin = viewProjection * Vector4(0, 0, 0, 1);
    // Clip space is 2 wide, so one unit is 1024 texels: an origin at 307.25 texels moves to 307.
    const float texels = static_cast<float>(kSize) * 0.5f;
    const Vector2 snapped = glm::round(Vector2(origin) * texels) / texels;
    viewProjection[3][0] += snapped.x - origin.x;
    viewProjection[3][1] += snapped.y - origin.y;
    return viewProjection;
}

}  // namespace engine::gl
