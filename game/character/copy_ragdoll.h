#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"

namespace game {

// Preparation tool: gives a second skeleton the ragdoll of a first, bone by bone by name
// (bodies with their mass, box, sphere and capsule colliders, cone-twist joints with their
// limits, joined to the bodies of the same names).
class CopyRagdoll : public engine::Component {
public:
    engine::assets::Link<engine::GameObject> copyFrom;
    engine::assets::Link<engine::GameObject> copyTo;

    template <class V>
    void Reflect(V& v) {
        v("copyFrom", copyFrom);
        v("copyTo", copyTo);
    }

    // Components added by Copy take part at once; the removed ones go at the frame's end.
    void Copy();
    void ClearComponents();
};

}  // namespace game
