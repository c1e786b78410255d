/*
 * Samples keyed bone motion. A caller turns a running play time into a place inside the clip with
 * ClipTime, then passes that to the samplers, which find the neighbouring keys and blend between
 * them.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::anim {
namespace {

template <class Key>
struct Bracket {
    const Key* before;
    const Key* after;
    float factor;  // 0 at before, 1 at after
};

// The keys either side of time, and how far time is between them.
template <class Key>
Bracket<Key> Find(const std::vector<Key>& keys, float time) {
    // The search needs keys in ascending time. It finds the first key strictly later than time, so
    // the one before it is at or before time and the divisor below is above zero, even with
    // duplicate times. Keys at 0.2 and 0.6 sampled at 0.3 give a factor of 0.25.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) {
        return {&keys.front(), &keys.front(), 0.0f};
    }
    if (after == keys.end()) {
        return {&keys.back(), &keys.back(), 0.0f};
    }
    const Key& before = *(after - 1);
    return {&before, &*after, (time - before.time) / (after->time - before.time)};
}

}  // namespace

AnimationClip::AnimationClip(float length, bool loop, std::vector<BoneTrack> tracks,
                             std::vector<AnimationEvent> events)
    : length_(length), loop_(loop), tracks_(std::move(tracks)), events_(std::move(events)) {
    // A stable sort keeps events that share a time in the order they were given.
    std::ranges::stable_sort(events_, {}, &AnimationEvent::time);
}

float AnimationClip::ClipTime(double normalizedTime) const {
    if (loop_) {
        // Exactly 1.0 wraps to 0 here, while a clip that does not loop stays at its end.
        return static_cast<float>(normalizedTime - std::floor(normalizedTime));
    }
    return static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0));
}

Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) {
        return {1, 0, 0, 0};
    }
    const auto found = Find(keys, time);
    return math::Slerp(found.before->rotation, found.after->rotation, found.factor);
}

Vector3 SamplePosition(const std::vector<PositionKey>& keys, float time) {
    if (keys.empty()) {
        return Vector3(0.0f);
    }
    const auto found = Find(keys, time);
    return math::Lerp(found.before->position, found.after->position, found.factor);
}

}  // namespace engine::anim
