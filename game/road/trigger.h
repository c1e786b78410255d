#pragma once

#include "engine/core/component.h"

namespace game {

// Anything the runner sets off on the road. Most have no collider and are found by distance on
// the ground plane by the scene's TriggersProcessor; one with a collider is found by the box
// the runner sweeps each frame.
class Trigger : public engine::Component {
public:
    float radius = 1;
    bool isHasCollider = false;

    template <class V>
    void Reflect(V& v) {
        v("radius", radius);
        v("isHasCollider", isHasCollider);
    }

    // How near the runner must come; read once, when the trigger registers.
    virtual float Radius() const { return radius; }
    // Set off: by default the trigger's object goes inactive.
    virtual void Apply();

protected:
    void Start() override { Initiate(); }
    // The start hook: a collider-less trigger registers for the distance check. Subclasses that
    // override it call this first.
    virtual void Initiate();
};

}  // namespace game
