#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"

// How a clip is written (type "AnimationClip"); it loads as an AnimationClip:
//
//   {"type": "AnimationClip", "length": 0.6, "loop": true,
//    "tracks": [{"bone": "leftUpLeg",
//                "rotations": [{"time": 0, "rotation": [-35, 0, 0]}, {"time": 1, ...}],
//                "positions": [{"time": 0.5, "position": [0, -0.05, 0]}]}],
//    "events": [{"time": 0.45, "function": "OnMadeDamage", "intParameter": 1}]}
//
// Times are normalised to [0, 1] and rise from key to key; rotations are Euler degrees turning
// the bone from its rest rotation, positions offsets from its rest position.
namespace engine::anim {

struct RotationKeyData {
    float time = 0;
    std::vector<float> rotation;
    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("rotation", rotation);
    }
};

struct PositionKeyData {
    float time = 0;
    std::vector<float> position;
    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("position", position);
    }
};

struct BoneTrackData {
    std::string bone;
    std::vector<RotationKeyData> rotations;
    std::vector<PositionKeyData> positions;
    template <class V>
    void Reflect(V& v) {
        v("bone", bone);
        v("rotations", rotations);
        v("positions", positions);
    }
};

struct AnimationEventData {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("function", function);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
        v("stringParameter", stringParameter);
    }
};

struct AnimationClipData {
    float length = 1;
    bool loop = false;
    std::vector<BoneTrackData> tracks;
    std::vector<AnimationEventData> events;
    template <class V>
    void Reflect(V& v) {
        v("length", length);
        v("loop", loop);
        v("tracks", tracks);
        v("events", events);
    }
};

std::unique_ptr<assets::AssetType> MakeAnimationClipAssetType();

}  // namespace engine::anim
