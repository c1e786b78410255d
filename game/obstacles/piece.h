#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {
class Collider;
class Joint;
class Rigidbody;
}  // namespace engine

namespace game {

// One fragment of a breakable object: hidden while the object stands, pushed away when it
// breaks, and later frozen where it lies or hidden.
class Piece : public engine::Component {
public:
    engine::Vector3 activationForce{0.0f};
    float randomizeMagnitude = 0;
    bool breakJoint = false;
    bool isMustBeDisable = true;

    template <class V>
    void Reflect(V& v) {
        v("activationForce", activationForce);
        v("randomizeMagnitude", randomizeMagnitude);
        v("breakJoint", breakJoint);
        v("isMustBeDisable", isMustBeDisable);
    }

    void Activate();
    // disable: hide the fragment (if it may be hidden); else freeze it and switch its collider
    // off. Only for a fragment that was activated.
    void Bake(bool disable);
    bool IsActive() const { return _isActive; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Rigidbody> _rigidbody;
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Joint> _joint;
    bool _isActive = false;
};

}  // namespace game
