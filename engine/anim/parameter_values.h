#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine::anim {

// The current value of every parameter of one controller, by the parameter's index. A trigger
// is a bool that a transition testing it clears when it fires.
class ParameterValues {
public:
    void Reset(const AnimatorController& controller);

    float Float(int index) const { return values_[index].number; }
    int Int(int index) const { return values_[index].integer; }
    bool Bool(int index) const { return values_[index].flag; }
    void SetFloat(int index, float value) { values_[index].number = value; }
    void SetInt(int index, int value) { values_[index].integer = value; }
    void SetBool(int index, bool value) { values_[index].flag = value; }

    bool Holds(const TransitionCondition& condition) const;
    bool HoldsAll(const AnimatorTransition& transition) const;
    // Clears the triggers the transition tested: one SetTrigger lets one transition through.
    void ConsumeTriggers(const AnimatorTransition& transition);

private:
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
        ParameterType type = ParameterType::Float;
    };
    std::vector<Value> values_;
};

}  // namespace engine::anim
