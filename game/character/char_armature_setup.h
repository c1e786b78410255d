#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"

namespace game {

// Names the bones of a rig: one reference per bone of the humanoid, the bone's name being the
// field's. Sits on the rig's root.
class CharArmatureSetup : public engine::Component {
public:
    static constexpr int kBoneCount = 53;
    static const std::array<std::string_view, kBoneCount> kBoneNames;

    template <class V>
    void Reflect(V& v) {
        for (int i = 0; i < kBoneCount; ++i) v(kBoneNames[static_cast<size_t>(i)], _bones[i]);
    }

    // Every bone field in order, empty ones included (null).
    std::vector<std::pair<std::string_view, engine::Transform*>> GetBones() const;
    // The set bones by their transform.
    std::unordered_map<const engine::Transform*, std::string_view> GetBonesKeys() const;
    engine::Transform* Bone(std::string_view name) const;
    void SetBone(std::string_view name, engine::Transform* bone);

    // Fills every field with the transform below the rig named exactly like it (our rigs'
    // convention); root is the rig's own transform when none is named so.
    void SetupByBoneNames();
    // Preparation tool for rigs exported with the "mixamorig:" prefix (case ignored; the last
    // match wins); root becomes the rig's own transform.
    void SetupMixamoArmature();
    // Preparation tool for unnamed rigs: root, hips, spine and the two upper legs by shape.
    void TrySetupArmature();

private:
    int IndexOf(std::string_view name) const;

    std::array<engine::assets::Link<engine::GameObject>, kBoneCount> _bones;
};

}  // namespace game
