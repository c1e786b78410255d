#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_ref.h"
#include "engine/assets/asset_type.h"

// How an animator controller is written (type "AnimatorController"); it loads as an
// AnimatorController with its clips loaded too:
//
//   {"type": "AnimatorController",
//    "parameters": [{"name": "state", "type": "Int"}, {"name": "Hit", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": {"id": "anim/idle"},
//                            "transitions": [{"to": "Run", "duration": 0.15, "conditions":
//                                [{"parameter": "state", "mode": "Equals", "threshold": 0}]}]}],
//                "anyStateTransitions": []}]}
//
// Parameter types: "Float", "Int", "Bool", "Trigger". Condition modes: "If", "IfNot" (bools
// and triggers), "Greater", "Less" (floats and ints), "Equals", "NotEqual" (ints). A
// transition needs a condition or an exit time. Names of states, destinations and parameters
// are checked when the controller loads.
namespace engine::anim {

struct ParameterData {
    std::string name;
    std::string type;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

struct ConditionData {
    std::string parameter;
    std::string mode;
    float threshold = 0;
    template <class V>
    void Reflect(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct TransitionData {
    std::string to;
    std::vector<ConditionData> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.1f;
    float offset = 0;
    template <class V>
    void Reflect(V& v) {
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("offset", offset);
    }
};

struct StateData {
    std::string name;
    assets::AssetRef<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<TransitionData> transitions;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("speedParameter", speedParameter);
        v("transitions", transitions);
    }
};

struct LayerData {
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<StateData> states;
    std::vector<TransitionData> anyStateTransitions;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("weight", weight);
        v("defaultState", defaultState);
        v("states", states);
        v("anyStateTransitions", anyStateTransitions);
    }
};

struct AnimatorControllerData {
    std::vector<ParameterData> parameters;
    std::vector<LayerData> layers;
    template <class V>
    void Reflect(V& v) {
        v("parameters", parameters);
        v("layers", layers);
    }
};

std::unique_ptr<assets::AssetType> MakeAnimatorControllerAssetType();

}  // namespace engine::anim
