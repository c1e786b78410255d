/*
 * Fills and mixes poses bone by bone, where each rotation and position carries a weight for how
 * much it counts. SampleClip writes just what the clip keys, so a pose is cleared first if its
 * other bones are to count for nothing. Crossfade then mixes two such poses, and LayOver puts one
 * on top of another. The poses passed to one call must cover the same bones, since the loops index
 * them all by the size of the pose they write.
 */
#include "engine/anim/pose.h"

#include <algorithm>
#include <cstddef>

namespace engine::anim {

void ClearPose(Pose& pose) {
    std::ranges::fill(pose, BonePose{});
}

void SampleClip(const AnimationClip& clip, const std::vector<int>& slots, float clipTime,
                Pose& out) {
    const auto& tracks = clip.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (slots[i] < 0) {
            continue;
        }
        BonePose& bone = out[slots[i]];
        if (!tracks[i].rotations.empty()) {
            bone.rotation = SampleRotation(tracks[i].rotations, clipTime);
            bone.rotationWeight = 1;
        }
        if (!tracks[i].positions.empty()) {
            bone.position = SamplePosition(tracks[i].positions, clipTime);
            bone.positionWeight = 1;
        }
    }
}

// out must not be the same pose as to: the blended weight is stored before b's weight is read.
void Crossfade(const Pose& from, const Pose& to, float factor, Pose& out) {
    const float t = math::Clamp01(factor);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const BonePose& a = from[i];
        const BonePose& b = to[i];
        BonePose& blended = out[i];
        // Each side counts by its own weight, so a side that does not key the bone gives way.
        blended.rotationWeight = (1 - t) * a.rotationWeight + t * b.rotationWeight;
        // Dividing by the blended weight keeps a one-sided bone at its full turn. With t 0.25, a
        // weight 0 and b weight 1, the blended weight is 0.25 and the factor is 0.25 * 1 / 0.25 =
        // 1, so b's rotation is taken whole and only the weight fades. With both weights 1 the
        // factor is simply t. The test above zero avoids 0 / 0.
        blended.rotation =
            blended.rotationWeight > 0
                ? math::Slerp(a.rotation, b.rotation, t * b.rotationWeight / blended.rotationWeight)
                : Quaternion{1, 0, 0, 0};
        blended.positionWeight = (1 - t) * a.positionWeight + t * b.positionWeight;
        blended.position =
            blended.positionWeight > 0
                ? math::Lerp(a.position, b.position, t * b.positionWeight / blended.positionWeight)
                : Vector3(0.0f);
    }
}

void LayOver(Pose& base, const Pose& layer, float layerWeight) {
    const float weight = math::Clamp01(layerWeight);
    for (std::size_t i = 0; i < base.size(); ++i) {
        const BonePose& over = layer[i];
        BonePose& under = base[i];
        if (over.rotationWeight > 0) {
            under.rotation =
                math::Slerp(under.rotation, over.rotation, weight * over.rotationWeight);
            // The larger weight stays, so a half-weight layer over a bone of weight 1 leaves it at
            // 1.
            under.rotationWeight = std::max(under.rotationWeight, weight * over.rotationWeight);
        }
        if (over.positionWeight > 0) {
            under.position =
                math::Lerp(under.position, over.position, weight * over.positionWeight);
            under.positionWeight = std::max(under.positionWeight, weight * over.positionWeight);
        }
    }
}

}  // namespace engine::anim
