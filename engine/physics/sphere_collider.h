#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // The radius grows with the largest axis of the object's scale.
    BuiltShape BuildShape(const Vector3& scale, bool dynamic) const override;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v("radius", radius_);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
