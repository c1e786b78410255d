#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

// A state machine that animators run: named parameters, and layers of named states joined by
// transitions. Made from a controller asset (see controller_asset.h); indices below refer into
// the controller's own lists, checked when it was loaded.
namespace engine::anim {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot test a bool or a set trigger; Greater/Less a number; Equals/NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Leaves a state when every condition holds and, with an exit time, once the state has
// played that far (normalised). The blend to the destination lasts `duration` seconds, and the
// destination starts at the normalised time `offset`.
struct AnimatorTransition {
    int destination = 0;
    std::vector<TransitionCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
};

// A state plays its clip (none: it holds nothing, so lower layers show through) at `speed`,
// multiplied by the float parameter speedParameter when it has one (-1: none).
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip{};
    float speed = 1;
    int speedParameter = -1;
    std::vector<AnimatorTransition> transitions{};
};

// Layers above the first lay their states' bones over the ones below, by weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states{};
    // Checked before the current state's own; never to the state the layer is already in.
    std::vector<AnimatorTransition> anyStateTransitions{};

    int FindState(std::string_view stateName) const;  // -1 when there is none
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(std::string_view parameterName) const;  // -1 when there is none
};

}  // namespace engine::anim
