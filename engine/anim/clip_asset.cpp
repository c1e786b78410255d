/*
 * Turns the JSON body of a clip asset into an immutable AnimationClip. Load reads the body into
 * plain data, and ConvertClip checks and converts it: first the length, then each track with its
 * rotation and position keys, then the events. Each helper receives the path of the member it
 * works on, so an error names the exact place, and the first error ends the load without a partial
 * clip.
 */
#include "engine/anim/clip_asset.h"

#include <set>
#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/anim/member_error.h"
#include "engine/assets/read_fields.h"

namespace engine::anim {
namespace {

using detail::Element;
using detail::Member;
using detail::MemberError;

// Key and event times: inside [0, 1], and for keys strictly rising.
Result<void> CheckTime(float time, float previous, bool rising, const std::string& path) {
    // Both ends are allowed, so a key may sit exactly at 0 or at 1.
    if (time < 0.0f || time > 1.0f) {
        return MemberError(path, "normalised times lie in [0, 1], got " + std::to_string(time));
    }
    // Equal times are refused too, so neighbouring keys always span more than no time.
    if (rising && time <= previous) {
        return MemberError(path, "times must rise from key to key");
    }
    return {};
}

// Converts a list of keys in order and stops at the first fault. The caller names KeyData and Key,
// since Key cannot be deduced from the arguments; convert receives a key and its path and returns
// a Result holding a Key.
template <class KeyData, class Key, class Convert>
Result<std::vector<Key>> ConvertKeys(const std::vector<KeyData>& data, const std::string& path,
                                     Convert convert) {
    std::vector<Key> keys;
    keys.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::string at = Element(path, i);
        // Starting from -1 lets the first key sit at 0. With times 0, 0.5, 0.5 the third key
        // fails, because 0.5 is not above the previous 0.5.
        const float previous = keys.empty() ? -1.0f : keys.back().time;
        if (auto time = CheckTime(data[i].time, previous, true, Member(at, "time")); !time) {
            return Error{time.error()};
        }
        auto key = convert(data[i], at);
        if (!key) {
            return Error{key.error()};
        }
        keys.push_back(key.value());
    }
    return keys;
}

Result<BoneTrack> ConvertTrack(const BoneTrackData& data, const std::string& path) {
    if (data.bone.empty()) {
        return MemberError(Member(path, "bone"), "a track names its bone");
    }
    // One kind of key is enough; the other list then stays empty in the track.
    if (data.rotations.empty() && data.positions.empty()) {
        return MemberError(path, "track of '" + data.bone + "' has no keys");
    }
    auto rotations = ConvertKeys<RotationKeyData, RotationKey>(
        data.rotations, Member(path, "rotations"),
        [](const RotationKeyData& key, const std::string& at) -> Result<RotationKey> {
            auto euler = detail::ReadVector3(key.rotation, Member(at, "rotation"));
            if (!euler) {
                return Error{euler.error()};
            }
            // The Euler angles become a quaternion once, at load, so the clip holds no angles.
            return RotationKey{key.time, math::Euler(euler.value())};
        });
    if (!rotations) {
        return Error{rotations.error()};
    }
    auto positions = ConvertKeys<PositionKeyData, PositionKey>(
        data.positions, Member(path, "positions"),
        [](const PositionKeyData& key, const std::string& at) -> Result<PositionKey> {
            auto position = detail::ReadVector3(key.position, Member(at, "position"));
            if (!position) {
                return Error{position.error()};
            }
            return PositionKey{key.time, position.value()};
        });
    if (!positions) {
        return Error{positions.error()};
    }
    return BoneTrack{data.bone, std::move(rotations.value()), std::move(positions.value())};
}

Result<AnimationClip> ConvertClip(const AnimationClipData& data) {
    // Written as a negation so that NaN is refused along with 0 and negative lengths.
    if (!(data.length > 0.0f)) {
        return MemberError("length", "a clip lasts longer than 0 seconds");
    }
    std::vector<BoneTrack> tracks;
    std::set<std::string, std::less<>> bones;
    for (std::size_t i = 0; i < data.tracks.size(); ++i) {
        const std::string at = Element("tracks", i);
        auto track = ConvertTrack(data.tracks[i], at);
        if (!track) {
            return Error{track.error()};
        }
        // The second member of insert's result is false when the bone is already in the set, so a
        // clip has at most one track per bone.
        if (!bones.insert(track.value().bone).second) {
            return MemberError(Member(at, "bone"), "'" + track.value().bone + "' has two tracks");
        }
        tracks.push_back(std::move(track.value()));
    }
    std::vector<AnimationEvent> events;
    for (std::size_t i = 0; i < data.events.size(); ++i) {
        const AnimationEventData& event = data.events[i];
        const std::string at = Element("events", i);
        // Events may be listed in any order and may share a time: with rising false, the previous
        // time passed as 0 is not looked at.
        if (auto time = CheckTime(event.time, 0, false, Member(at, "time")); !time) {
            return Error{time.error()};
        }
        if (event.function.empty()) {
            return MemberError(Member(at, "function"), "an event names the method it calls");
        }
        events.push_back({event.time, event.function, event.intParameter, event.floatParameter,
                          event.stringParameter});
    }
    return AnimationClip(data.length, data.loop, std::move(tracks), std::move(events));
}

class AnimationClipAssetType final : public assets::AssetType {
public:
    AnimationClipAssetType() : AssetType("AnimationClip", typeid(AnimationClip)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        AnimationClipData data;
        // Only the length and the tracks are required; a clip without the other members keeps
        // their defaults, not looping and with no events.
        if (auto read =
                assets::ReadFields(body, data, {.required = {"length", "tracks"}}, database);
            !read) {
            return Error{read.error()};
        }
        auto clip = ConvertClip(data);
        if (!clip) {
            return Error{clip.error()};
        }
        return std::shared_ptr<const void>(
            std::make_shared<const AnimationClip>(std::move(clip.value())));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeAnimationClipAssetType() {
    return std::make_unique<AnimationClipAssetType>();
}

}  // namespace engine::anim
