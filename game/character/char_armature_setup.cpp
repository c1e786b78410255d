/*
 * Links the transforms of a rig to a fixed table of humanoid bone names and finds them again by
 * name. The table and the link array run in parallel, so an index found in one is used in the
 * other. Three setup passes fill the links, by exact name, by prefixed name or by the shape of the
 * hierarchy, and they all write through SetBone. They differ in what they leave behind: only the
 * exact-name pass clears a bone it finds no match for.
 */
#include "game/character/char_armature_setup.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Visits a parent before its children, root included. The callers depend on this order to settle
// which of several matches wins.
void ForEachBelow(engine::Transform& root, const std::function<void(engine::Transform&)>& call) {
    call(root);
    for (engine::Transform* child : root.children()) ForEachBelow(*child, call);
}

// The side is read from the first child where there is one, otherwise from the transform itself.
// The test is against x 0, so the rig must stand there with its left side towards negative x.
bool IsLeft(const engine::Transform& t) {
    const engine::Transform& probe = t.childCount() > 0 ? *t.GetChild(0) : t;
    return probe.position().x < 0;
}

}  // namespace

// A name's place here is the index of its link in _bones, and Reflect uses the same string as the
// field's key, so renaming an entry also renames that field.
const std::array<std::string_view, CharArmatureSetup::kBoneCount> CharArmatureSetup::kBoneNames = {
    "root",
    "hips",
    "spine",
    "spine1",
    "spine2",
    "neck",
    "head",
    "leftUpLeg",
    "leftLeg",
    "leftFoot",
    "leftToeBase",
    "rightUpLeg",
    "rightLeg",
    "rightFoot",
    "rightToeBase",
    "leftShoulder",
    "leftArm",
    "leftForeArm",
    "leftHand",
    "leftHandThumb1",
    "leftHandThumb2",
    "leftHandThumb3",
    "leftHandIndex1",
    "leftHandIndex2",
    "leftHandIndex3",
    "leftHandMiddle1",
    "leftHandMiddle2",
    "leftHandMiddle3",
    "leftHandRing1",
    "leftHandRing2",
    "leftHandRing3",
    "leftHandPinky1",
    "leftHandPinky2",
    "leftHandPinky3",
    "rightShoulder",
    "rightArm",
    "rightForeArm",
    "rightHand",
    "rightHandThumb1",
    "rightHandThumb2",
    "rightHandThumb3",
    "rightHandIndex1",
    "rightHandIndex2",
    "rightHandIndex3",
    "rightHandMiddle1",
    "rightHandMiddle2",
    "rightHandMiddle3",
    "rightHandRing1",
    "rightHandRing2",
    "rightHandRing3",
    "rightHandPinky1",
    "rightHandPinky2",
    "rightHandPinky3"};

// The match is exact and case-sensitive: "hips" gives 1, "Hips" gives -1.
int CharArmatureSetup::IndexOf(std::string_view name) const {
    const auto found = std::find(kBoneNames.begin(), kBoneNames.end(), name);
    return found == kBoneNames.end() ? -1 : static_cast<int>(found - kBoneNames.begin());
}

std::vector<std::pair<std::string_view, engine::Transform*>> CharArmatureSetup::GetBones() const {
    std::vector<std::pair<std::string_view, engine::Transform*>> bones;
    bones.reserve(kBoneCount);
    for (int i = 0; i < kBoneCount; ++i) {
        const auto& link = _bones[static_cast<size_t>(i)];
        bones.emplace_back(kBoneNames[static_cast<size_t>(i)], link ? &link->transform() : nullptr);
    }
    return bones;
}

std::unordered_map<const engine::Transform*, std::string_view> CharArmatureSetup::GetBonesKeys()
    const {
    std::unordered_map<const engine::Transform*, std::string_view> keys;
    for (const auto& [name, bone] : GetBones()) {
        // Unset bones are left out. When one transform is linked under two names, emplace keeps
        // the first in table order, so "root" wins over "hips".
        if (bone != nullptr) keys.emplace(bone, name);
    }
    return keys;
}

engine::Transform* CharArmatureSetup::Bone(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) return nullptr;
    const auto& link = _bones[static_cast<size_t>(index)];
    return link ? &link->transform() : nullptr;
}

void CharArmatureSetup::SetBone(std::string_view name, engine::Transform* bone) {
    const int index = IndexOf(name);
    if (index < 0) return;
    auto& link = _bones[static_cast<size_t>(index)];
    // The old link is cleared first, so passing null empties the field.
    link = {};
    if (bone != nullptr) {
        link.path = bone->gameObject().name();
        link.Bind(bone->gameObject());
    }
}

void CharArmatureSetup::SetupByBoneNames() {
    for (std::string_view name : kBoneNames) {
        engine::Transform* match = nullptr;
        ForEachBelow(transform(), [&](engine::Transform& t) {
            // The first match in visiting order is kept; with no match, match stays null and
            // SetBone clears the field.
            if (match == nullptr && t.gameObject().name() == name) match = &t;
        });
        SetBone(name, match);
    }
    if (Bone("root") == nullptr) SetBone("root", &transform());
}

void CharArmatureSetup::SetupMixamoArmature() {
    for (std::string_view name : kBoneNames) {
        // Both sides are compared in lower case, so "leftUpLeg" finds an object named
        // "mixamorig:LeftUpLeg". A name without a match keeps the link it had.
        const std::string wanted = "mixamorig:" + Lower(name);
        ForEachBelow(transform(), [&](engine::Transform& t) {
            if (Lower(t.gameObject().name()) == wanted) SetBone(name, &t);
        });
    }
    // Runs after the loop so that it replaces any match found for "root".
    SetBone("root", &transform());
}

void CharArmatureSetup::TrySetupArmature() {
    engine::Transform* root = Bone("root");
    if (root == nullptr) {
        root = &transform();
        SetBone("root", root);
    }
    engine::Transform* hips = Bone("hips");
    if (hips == nullptr && root->childCount() > 0) {
        hips = root->GetChild(0);
        SetBone("hips", hips);
    }
    if (hips == nullptr) return;
    for (engine::Transform* child : hips->children()) {
        // Childless children are passed over. If two children are given the same bone name, the
        // later one replaces the earlier.
        if (child->childCount() == 0) continue;
        if (child->childCount() > 10) {
            SetBone("spine", child);
        } else {
            SetBone(IsLeft(*child) ? "leftUpLeg" : "rightUpLeg", child);
        }
    }
}

}  // namespace game
