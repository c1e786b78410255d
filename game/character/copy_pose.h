#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/character/char_armature_setup.h"

namespace game {

// Makes a skin's own skeleton follow the animated armature bone by bone, matched by name,
// every frame after the animation ran. The pairs are found once, at initiation.
class CopyPose : public engine::Component {
public:
    static constexpr std::string_view rootName = "root";
    static constexpr std::string_view hipsName = "hips";

    engine::assets::Link<CharArmatureSetup> copyFrom;  // the armature; set at initiation
    engine::assets::Link<CharArmatureSetup> copyTo;    // the skin's own rig
    bool isUseRootMotion = false;
    engine::assets::Link<engine::GameObject> rootMotionTransform;
    // For skins whose proportions differ from the armature's.
    bool rotationOnly = false;

    template <class V>
    void Reflect(V& v) {
        v("copyFrom", copyFrom);
        v("copyTo", copyTo);
        v("isUseRootMotion", isUseRootMotion);
        v("rootMotionTransform", rootMotionTransform);
        v("rotationOnly", rotationOnly);
    }

    void Initiate(CharArmatureSetup& copyFromSetup, bool useRootMotion,
                  engine::Transform* motionTransform);
    // Pairs the bones set in both rigs; false (with the error in the log) when either rig
    // lacks its root or hips.
    bool Initiate();
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    bool isPrepared() const { return _isPrepared; }
    float hipsScale() const { return _hipsScale; }
    int pairCount() const { return static_cast<int>(_copyFromTransforms.size()); }
    // Every transform at or below root by name; the first of a name wins.
    static std::unordered_map<std::string, engine::Transform*> SetupTransforms(
        engine::Transform& root);

    // One copy of the pose; LateUpdate does it every frame while enabled and prepared.
    void Copy();

protected:
    void LateUpdate() override;

private:
    CharArmatureSetup* Source() const { return copyFrom ? copyFrom.get() : _copyFromSetup.Get(); }
    bool ParentsCorrespond(const engine::Transform& fromRoot, const engine::Transform& toRoot,
                           const engine::Transform& fromHips,
                           const engine::Transform& toHips) const;

    engine::Handle<CharArmatureSetup> _copyFromSetup;
    engine::ObjectHandle _motionTransform;
    std::vector<engine::ObjectHandle> _copyFromTransforms;
    std::vector<engine::ObjectHandle> _copyToTransforms;
    engine::ObjectHandle _copyFromRoot, _copyFromHips, _copyToRoot, _copyToHips;
    float _hipsScale = 1;
    bool _isEnabled = false;
    bool _isPrepared = false;
    bool _warnedUnpaired = false;
    bool _samePlacesLocally = false;  // see ParentsCorrespond
};

}  // namespace game
