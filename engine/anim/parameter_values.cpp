/*
 * Keeps a controller's parameter values in one list and tests transition conditions against them.
 * Reset fills the list from the defaults; conditions then look values up by index, and a fired
 * transition's triggers are cleared here.
 */
#include "engine/anim/parameter_values.h"

#include <algorithm>

namespace engine::anim {

void ParameterValues::Reset(const AnimatorController& controller) {
    values_.clear();
    for (const AnimatorParameter& parameter : controller.parameters) {
        values_.push_back(
            {parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool, parameter.type});
    }
}

bool ParameterValues::Holds(const TransitionCondition& condition) const {
    const Value& value = values_[condition.parameter];
    // Ints and floats share the comparisons below, so an Int of 3 is compared as 3.0 with the
    // threshold.
    const float number =
        value.type == ParameterType::Int ? static_cast<float>(value.integer) : value.number;
    switch (condition.mode) {
        case ConditionMode::If: return value.flag;
        case ConditionMode::IfNot: return !value.flag;
        case ConditionMode::Greater: return number > condition.threshold;
        case ConditionMode::Less: return number < condition.threshold;
        case ConditionMode::Equals: return number == condition.threshold;
        case ConditionMode::NotEqual: return number != condition.threshold;
    }
    return false;
}

bool ParameterValues::HoldsAll(const AnimatorTransition& transition) const {
    // An empty condition list holds, so a transition with just an exit time waits on that alone.
    return std::ranges::all_of(transition.conditions,
                               [this](const TransitionCondition& c) { return Holds(c); });
}

void ParameterValues::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.conditions) {
        // A Bool tested by the same transition keeps its value.
        if (values_[condition.parameter].type == ParameterType::Trigger) {
            values_[condition.parameter].flag = false;
        }
    }
}

}  // namespace engine::anim
