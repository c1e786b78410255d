#pragma once

#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace game {

// A snapshot of a transform's local pose, to put back later or onto another transform.
struct TransformData {
    engine::Vector3 LocalPosition{0.0f};
    engine::Quaternion LocalRotation{1, 0, 0, 0};
    engine::Vector3 LocalScale{1.0f};

    TransformData() = default;
    explicit TransformData(const engine::Transform& t) { CopyAll(t); }

    void CopyAll(const engine::Transform& t) {
        LocalPosition = t.localPosition();
        LocalRotation = t.localRotation();
        LocalScale = t.localScale();
    }
    void CopyRotation(const engine::Transform& t) { LocalRotation = t.localRotation(); }
    void ApplyAll(engine::Transform& t) const { ApplyAll(t, 1.0f); }
    // The position multiplied by positionScale (a skin of other proportions).
    void ApplyAll(engine::Transform& t, float positionScale) const {
        t.SetLocalPosition(LocalPosition * positionScale);
        t.SetLocalRotation(LocalRotation);
        t.SetLocalScale(LocalScale);
    }
    void ApplyRotation(engine::Transform& t) const { t.SetLocalRotation(LocalRotation); }
};

}  // namespace game
