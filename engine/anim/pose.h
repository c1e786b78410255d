#pragma once

#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/math/math.h"

namespace engine::anim {

// One bone's turn from its rest rotation and shift from its rest position, each with how much
// of it counts (0: the clip does not key it, so whatever lies below shows through).
struct BonePose {
    Quaternion rotation{1, 0, 0, 0};
    Vector3 position{0.0f};
    float rotationWeight = 0;
    float positionWeight = 0;
};

// A pose over an animator's bound bones, by bone slot.
using Pose = std::vector<BonePose>;

// Every bone at rest, counting for nothing.
void ClearPose(Pose& pose);

// The clip at clipTime (normalised, inside [0, 1]); slots[i] is the bone slot of track i, or
// -1 for a track whose bone the animator does not have.
void SampleClip(const AnimationClip& clip, const std::vector<int>& slots, float clipTime,
                Pose& out);

// The blend of a transition: from at factor 0, to at factor 1. A bone keyed by only one side
// fades in or out with the factor.
void Crossfade(const Pose& from, const Pose& to, float factor, Pose& out);

// Lays a layer's pose over base, by the layer's weight and each bone's own weight.
void LayOver(Pose& base, const Pose& layer, float layerWeight);

}  // namespace engine::anim
