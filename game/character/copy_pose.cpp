/*
 * Copies the pose of one skeleton onto another through pairs of bones found by name. Initiate
 * looks up root and hips in both rigs, pairs the remaining bones and works out the hips scale and
 * whether local positions can be copied; LateUpdate then runs Copy while the component is enabled
 * and prepared. Bones are remembered as handles and resolved again on each copy, so a bone that no
 * longer resolves is skipped. Enabling alone is not enough: Initiate has to succeed first.
 */
#include "game/character/copy_pose.h"

#include <functional>

#include "engine/core/log.h"

namespace game {
namespace {

// Gives null both for a name that is not listed and for a listed bone whose slot is empty, so
// callers need a single test.
engine::Transform* Find(const std::vector<std::pair<std::string_view, engine::Transform*>>& bones,
                        std::string_view name) {
    for (const auto& [bone, t] : bones) {
        if (bone == name) return t;
    }
    return nullptr;
}

engine::ObjectHandle HandleOf(engine::Transform* t) {
    return t ? t->gameObject().handle() : engine::ObjectHandle();
}

engine::Transform* TransformOf(const engine::ObjectHandle& handle) {
    engine::GameObject* object = handle.Get();
    return object ? &object->transform() : nullptr;
}

}  // namespace

void CopyPose::Initiate(CharArmatureSetup& copyFromSetup, bool useRootMotion,
                        engine::Transform* motionTransform) {
    // Source() prefers copyFrom over _copyFromSetup, so a link left from data would hide the setup
    // passed in.
    copyFrom = {};
    _copyFromSetup = &copyFromSetup;
    isUseRootMotion = useRootMotion;
    _motionTransform = HandleOf(motionTransform);
    // The result is dropped here; isPrepared() tells the caller whether pairing worked.
    Initiate();
}

bool CopyPose::Initiate() {
    // Cleared before anything can fail, so a failed second initiation stops LateUpdate from
    // copying.
    _isPrepared = false;
    _copyFromTransforms.clear();
    _copyToTransforms.clear();
    CharArmatureSetup* source = Source();
    CharArmatureSetup* target = copyTo.get();
    const auto a = source ? source->GetBones()
                          : std::vector<std::pair<std::string_view, engine::Transform*>>{};
    const auto b = target ? target->GetBones()
                          : std::vector<std::pair<std::string_view, engine::Transform*>>{};
    engine::Transform* fromRoot = Find(a, rootName);
    engine::Transform* fromHips = Find(a, hipsName);
    engine::Transform* toRoot = Find(b, rootName);
    engine::Transform* toHips = Find(b, hipsName);
    if (!fromRoot || !fromHips || !toRoot || !toHips) {
        engine::Log::Error("Root Name : <" + std::string(rootName) + "> or Hips Name : <" +
                           std::string(hipsName) + "> is wrong");
        return false;
    }
    _copyFromRoot = HandleOf(fromRoot);
    _copyFromHips = HandleOf(fromHips);
    _copyToRoot = HandleOf(toRoot);
    _copyToHips = HandleOf(toHips);
    // The ratio of the two hips offsets from their parents: 0.8 on the skin against 1.0 on the
    // armature gives 0.8. A zero offset on the armature would divide by zero, so the scale falls
    // back to 1.
    const float fromLength = engine::math::Magnitude(fromHips->localPosition());
    _hipsScale =
        fromLength > 0 ? engine::math::Magnitude(toHips->localPosition()) / fromLength : 1.0f;

    // A bone left empty in one rig cannot follow: it is left out, and said once.
    std::string unpaired;
    for (const auto& [name, from] : a) {
        if (name == rootName || name == hipsName) continue;
        engine::Transform* to = Find(b, name);
        if (from != nullptr && to != nullptr) {
            // The two lists are parallel: index i in both is one pair, so they must grow together.
            _copyFromTransforms.push_back(HandleOf(from));
            _copyToTransforms.push_back(HandleOf(to));
        } else if (from != nullptr || to != nullptr) {
            unpaired += (unpaired.empty() ? "" : ", ") + std::string(name);
        }
    }
    if (!unpaired.empty() && !_warnedUnpaired) {
        _warnedUnpaired = true;
        engine::Log::Warning("CopyPose on '" + gameObject().name() +
                             "': bones set in only one rig are not copied: " + unpaired);
    }
    // Needs the finished pair lists, which ParentsCorrespond searches for each parent.
    _samePlacesLocally = ParentsCorrespond(*fromRoot, *toRoot, *fromHips, *toHips);
    _isPrepared = true;
    return true;
}

// Every paired bone hangs from the counterpart of its source's parent. Then the copied local
// rotations and scales give both rigs the same parent placements, and a world position copied
// is the local position copied: the copy needs no world matrices.
bool CopyPose::ParentsCorrespond(const engine::Transform& fromRoot, const engine::Transform& toRoot,
                                 const engine::Transform& fromHips,
                                 const engine::Transform& toHips) const {
    // Maps a source transform to its partner, with root and hips handled apart because they are
    // not in the pair lists. Null means the transform has no partner.
    const auto counterpart = [&](const engine::Transform* from) -> const engine::Transform* {
        if (from == &fromRoot) return &toRoot;
        if (from == &fromHips) return &toHips;
        for (size_t i = 0; i < _copyFromTransforms.size(); ++i) {
            if (TransformOf(_copyFromTransforms[i]) == from)
                return TransformOf(_copyToTransforms[i]);
        }
        return nullptr;
    };
    if (toHips.parent() != counterpart(fromHips.parent())) return false;
    for (size_t i = 0; i < _copyFromTransforms.size(); ++i) {
        const engine::Transform* from = TransformOf(_copyFromTransforms[i]);
        const engine::Transform* to = TransformOf(_copyToTransforms[i]);
        // The null test matters: a target bone without a parent would otherwise equal the null
        // that counterpart gives for an unpaired source parent, and pass as a match.
        if (to->parent() == nullptr || to->parent() != counterpart(from->parent())) return false;
    }
    return true;
}

std::unordered_map<std::string, engine::Transform*> CopyPose::SetupTransforms(
    engine::Transform& root) {
    std::unordered_map<std::string, engine::Transform*> found;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        // The walk visits a parent before its children and try_emplace keeps the earlier entry, so
        // on equal names an ancestor beats its descendants.
        found.try_emplace(t.gameObject().name(), &t);
        for (engine::Transform* child : t.children()) walk(*child);
    };
    walk(root);
    return found;
}

void CopyPose::LateUpdate() {
    if (_isEnabled && _isPrepared) Copy();
}

void CopyPose::Copy() {
    // The link set in data wins over the transform passed to Initiate.
    engine::Transform* motion =
        rootMotionTransform ? &rootMotionTransform->transform() : TransformOf(_motionTransform);
    // With root motion off, or with no motion transform to read, the armature's own root drives
    // the skin.
    engine::Transform* rootSource = isUseRootMotion && motion ? motion : TransformOf(_copyFromRoot);
    engine::Transform* toRoot = TransformOf(_copyToRoot);
    if (rootSource && toRoot) {
        toRoot->SetLocalPosition(rootSource->localPosition());
        toRoot->SetLocalRotation(rootSource->localRotation());
        toRoot->SetLocalScale(rootSource->localScale());
    }
    engine::Transform* fromHips = TransformOf(_copyFromHips);
    engine::Transform* toHips = TransformOf(_copyToHips);
    if (fromHips && toHips) {
        // In rotationOnly mode the hips still move, but scaled to the skin: at a scale of 0.8,
        // armature hips at height 1.0 put the skin's at 0.8.
        toHips->SetLocalPosition(fromHips->localPosition() * (rotationOnly ? _hipsScale : 1.0f));
        toHips->SetLocalRotation(fromHips->localRotation());
        toHips->SetLocalScale(fromHips->localScale());
    }
    // Runs after root and hips are placed, because a world position set on a bone would shift
    // again if its parent moved later.
    for (size_t i = 0; i < _copyFromTransforms.size(); ++i) {
        engine::Transform* from = TransformOf(_copyFromTransforms[i]);
        engine::Transform* to = TransformOf(_copyToTransforms[i]);
        if (from == nullptr || to == nullptr) continue;
        if (!rotationOnly) {
            if (_samePlacesLocally) {
                to->SetLocalPosition(from->localPosition());
            } else {
                to->SetPosition(from->position());
            }
        }
        to->SetLocalRotation(from->localRotation());
        // A rotationOnly skin keeps its own bone offsets and scales, and so its proportions.
        if (!rotationOnly) to->SetLocalScale(from->localScale());
    }
}

}  // namespace game
