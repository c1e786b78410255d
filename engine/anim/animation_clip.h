#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/math/math.h"

namespace engine::anim {

// Key times are normalised: 0 is the clip's start, 1 its end.
struct RotationKey {
    float time = 0;
    Quaternion rotation{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0;
    Vector3 position{0.0f};
};

// The keys of one bone, named as in the armature. Rotations turn the bone from its rest
// rotation; positions move it from its rest position. Either list may be empty.
struct BoneTrack {
    std::string bone;
    std::vector<RotationKey> rotations;
    std::vector<PositionKey> positions;
};

// Keyed bone motion over `length` seconds, with events at normalised times (sorted by time).
class AnimationClip {
public:
    AnimationClip(float length, bool loop, std::vector<BoneTrack> tracks,
                  std::vector<AnimationEvent> events);

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Where a play time (normalised, counting passes: 2.25 is a quarter into the third pass)
    // falls inside the clip: the fraction of the pass for a loop, clamped to [0, 1] otherwise.
    float ClipTime(double normalizedTime) const;

private:
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

// Slerp between the keys either side of time; the first and last keys hold beyond the ends.
Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time);
Vector3 SamplePosition(const std::vector<PositionKey>& keys, float time);

}  // namespace engine::anim
