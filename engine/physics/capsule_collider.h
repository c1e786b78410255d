/*
 * Holds a capsule's dimensions in local space, which BuildShape scales and hands to bullet.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

// BuildShape indexes the scale with these numbers, so they must stay 0, 1, 2 for x, y, z.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, caps included; never shorter than the two caps together.
    float height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

    BuiltShape BuildShape(const Vector3& scale, bool dynamic) const override;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

private:
    // At scale 1 the defaults leave a straight middle of 2 - 2 * 0.5 = 1.
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
