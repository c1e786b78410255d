#pragma once

#include <memory>

#include "engine/anim/armature.h"
#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"

namespace game {

// Builds a fighter's body on its object when it wakes: the armature's bones as child objects,
// the bone names on the object's CharArmatureSetup, the ragdoll when the Pawn uses one, and,
// unless a model below draws the body, a blocky body part on each major bone (drawn by the
// object's SkinnedMeshRenderer). A model that did not load leaves the blocky body, with a
// warning.
class FighterRig : public engine::Component {
public:
    engine::assets::AssetRef<engine::anim::Armature> armature;

    template <class V>
    void Reflect(V& v) {
        v("armature", armature);
    }

    // Builds from an armature in hand instead of the reference (a fighter made in code).
    void Build(std::shared_ptr<const engine::anim::Armature> bones);
    bool isBuilt() const { return _isBuilt; }

protected:
    void Awake() override;

private:
    bool IsModelled();

    bool _isBuilt = false;
};

}  // namespace game
