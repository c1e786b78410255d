#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full edge lengths in the object's local space.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    BuiltShape BuildShape(const Vector3& scale, bool dynamic) const override;

    template <class V>
    void Reflect(V& v) {
        Collider::Reflect(v);
        v("size", size_);
    }

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
