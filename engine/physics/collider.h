#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Rigidbody;
struct BuiltShape;

// The shape of an object for the physics. A collider on an object with a Rigidbody moves with
// that body; one without is static and follows its transform. A trigger collider pushes nothing
// and reports overlaps instead (see TriggerListener).
//
// The object's scale is read when the shape is built: on enable and on every change made
// through the setters.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // The shape's centre in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The Rigidbody this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;

    // The bullet shape at the given scale, centred on its own origin; dynamic tells a shape that
    // falls freely (some shapes only suit fixed or driven bodies). Null when there is none.
    virtual BuiltShape BuildShape(const Vector3& scale, bool dynamic) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their size changes.
    void ShapeChanged();

public:
    // The design-time fields, as templates and scenes write them.
    template <class V>
    void Reflect(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
    }

private:
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
};

}  // namespace engine
