#pragma once

#include "engine/math/math.h"

namespace engine::gl {

// The sun's depth picture of the ground around a camera: what it sees first casts a shadow on
// what lies behind.
class ShadowMap {
public:
    static constexpr int kSize = 2048;
    // How far the shadowed area reaches around the point it is centred on.
    static constexpr float kRadius = 26.0f;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    unsigned texture() const { return depth_; }
    // Binds the map for drawing depth, cleared.
    void Begin() const;

    // From the world into the map's clip space, for a sun shining along direction onto an
    // area centred on centre.
    static Matrix4 LightViewProjection(const Vector3& direction, const Vector3& centre);

private:
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace engine::gl
