/*
 * Turns the JSON body of a controller asset into an immutable AnimatorController in which names
 * have become indices. Load reads the body into plain data and gives it to a ControllerBuilder,
 * which works in a fixed order: parameters first, then each layer with its state names, its
 * states' contents and its any-state transitions. The order matters because conditions and speed
 * parameters look up the finished parameter list, and transitions look up the layer's complete
 * list of names. The first fault ends the build with an error carrying the member's path.
 */
#include "engine/anim/controller_asset.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "engine/anim/animator_controller.h"
#include "engine/anim/member_error.h"
#include "engine/assets/asset_database.h"

namespace engine::anim {
namespace {

using detail::Element;
using detail::Member;
using detail::MemberError;

// One row of a table that maps the spelling used in assets to an enumerator.
template <class Enum>
struct Named {
    std::string_view name;
    Enum value;
};

// Used in both directions: ByName searches it by name and TypeName indexes it by enumerator. A new
// type needs its row at the same position as in ParameterType, or error messages name the wrong
// type.
constexpr std::array<Named<ParameterType>, 4> kParameterTypes{
    {{"Float", ParameterType::Float},
     {"Int", ParameterType::Int},
     {"Bool", ParameterType::Bool},
     {"Trigger", ParameterType::Trigger}}};

// Only searched by name, so the row order affects nothing but the list of known modes in an error.
constexpr std::array<Named<ConditionMode>, 6> kConditionModes{
    {{"If", ConditionMode::If},
     {"IfNot", ConditionMode::IfNot},
     {"Greater", ConditionMode::Greater},
     {"Less", ConditionMode::Less},
     {"Equals", ConditionMode::Equals},
     {"NotEqual", ConditionMode::NotEqual}}};

// Matches the whole name, case included. A type of 'float' fails with "unknown type 'float' (one
// of Float, Int, Bool, Trigger)"; the list is gathered during the search, so it is complete by the
// time the search has failed.
template <class Enum, std::size_t N>
Result<Enum> ByName(const std::array<Named<Enum>, N>& table, const std::string& name,
                    const std::string& path, std::string_view what) {
    std::string known;
    for (const auto& entry : table) {
        if (entry.name == name) {
            return entry.value;
        }
        known += (known.empty() ? "" : ", ") + std::string(entry.name);
    }
    return MemberError(path,
                       "unknown " + std::string(what) + " '" + name + "' (one of " + known + ")");
}

// The table lists the types in the enumeration's order.
std::string TypeName(ParameterType type) {
    return std::string(kParameterTypes[static_cast<std::size_t>(type)].name);
}

// Decides whether a mode can test a parameter of this type. Floats can be compared with Greater
// and Less but not with Equals or NotEqual, which take an Int only.
bool ModeFits(ConditionMode mode, ParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return type == ParameterType::Bool || type == ParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == ParameterType::Float || type == ParameterType::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == ParameterType::Int;
    }
    // Reached only by a value outside the enumeration, since every enumerator returns above.
    return false;
}

// Builds one controller from one set of data. It keeps references to the data and the database, so
// both must outlive it, and Build moves the result out, so a builder serves for a single call.
class ControllerBuilder {
public:
    ControllerBuilder(const AnimatorControllerData& data, assets::AssetDatabase& database)
        : data_(data), database_(database) {}

    Result<AnimatorController> Build() {
        // Must come before the layers: their conditions and speed parameters are looked up in
        // controller_.parameters.
        if (auto parameters = BuildParameters(); !parameters) {
            return Error{parameters.error()};
        }
        if (data_.layers.empty()) {
            return MemberError("layers", "a controller has at least one layer");
        }
        for (std::size_t i = 0; i < data_.layers.size(); ++i) {
            auto layer = BuildLayer(data_.layers[i], Element("layers", i));
            if (!layer) {
                return Error{layer.error()};
            }
            controller_.layers.push_back(std::move(layer.value()));
        }
        // The controller is a member, so without the move it would be copied into the result.
        return std::move(controller_);
    }

private:
    Result<void> BuildParameters() {
        for (std::size_t i = 0; i < data_.parameters.size(); ++i) {
            const ParameterData& parameter = data_.parameters[i];
            const std::string at = Element("parameters", i);
            if (parameter.name.empty()) {
                return MemberError(Member(at, "name"), "a parameter has a name");
            }
            // Searches the parameters added so far; unique names keep every later lookup
            // unambiguous.
            if (controller_.FindParameter(parameter.name) >= 0) {
                return MemberError(Member(at, "name"),
                                   "'" + parameter.name + "' is declared twice");
            }
            auto type = ByName(kParameterTypes, parameter.type, Member(at, "type"), "type");
            if (!type) {
                return Error{type.error()};
            }
            controller_.parameters.push_back({parameter.name, type.value(), parameter.defaultFloat,
                                              parameter.defaultInt, parameter.defaultBool});
        }
        return {};
    }

    Result<AnimatorLayer> BuildLayer(const LayerData& data, const std::string& path) {
        AnimatorLayer layer{.name = data.name, .weight = data.weight};
        if (data.states.empty()) {
            return MemberError(Member(path, "states"), "a layer has at least one state");
        }
        // Names first, so that transitions may lead to states listed after them.
        for (std::size_t i = 0; i < data.states.size(); ++i) {
            const std::string at = Member(Element(Member(path, "states"), i), "name");
            if (data.states[i].name.empty()) {
                return MemberError(at, "a state has a name");
            }
            if (layer.FindState(data.states[i].name) >= 0) {
                return MemberError(at, "'" + data.states[i].name + "' is declared twice");
            }
            // Only the name is set for now; FillState adds the rest. States keep the order of the
            // data, so index i means the same state in both lists.
            layer.states.push_back({.name = data.states[i].name});
        }
        // Without a named default the layer starts in its first state, which exists because an
        // empty list was refused above.
        if (data.defaultState.empty()) {
            layer.defaultState = 0;
        } else if (layer.defaultState = layer.FindState(data.defaultState);
                   layer.defaultState < 0) {
            return MemberError(Member(path, "defaultState"),
                               "no state '" + data.defaultState + "'");
        }
        for (std::size_t i = 0; i < data.states.size(); ++i) {
            // The state passed last is an element of the layer passed before it. This works
            // because FillState leaves names alone and the list no longer grows, so lookups stay
            // right and the reference stays valid.
            auto filled = FillState(data.states[i], Element(Member(path, "states"), i), layer,
                                    layer.states[i]);
            if (!filled) {
                return Error{filled.error()};
            }
        }
        auto any =
            BuildTransitions(data.anyStateTransitions, Member(path, "anyStateTransitions"), layer);
        if (!any) {
            return Error{any.error()};
        }
        layer.anyStateTransitions = std::move(any.value());
        return layer;
    }

    Result<void> FillState(const StateData& data, const std::string& path,
                           const AnimatorLayer& layer, AnimatorState& state) {
        state.speed = data.speed;
        // A state without a clip is allowed and keeps a null pointer.
        if (data.clip.isSet()) {
            auto clip = database_.Load(data.clip);
            if (!clip) {
                // The clip's own error is wrapped in the path of the state that refers to it.
                return MemberError(Member(path, "clip"), clip.error());
            }
            state.clip = std::move(clip.value());
        }
        // An empty name leaves the index at -1, meaning that no parameter scales the speed.
        if (!data.speedParameter.empty()) {
            state.speedParameter = controller_.FindParameter(data.speedParameter);
            // The sign is tested first, because -1 must not reach the indexing on the right. A
            // missing parameter and one of another type get the same error.
            if (state.speedParameter < 0 ||
                controller_.parameters[state.speedParameter].type != ParameterType::Float) {
                return MemberError(Member(path, "speedParameter"),
                                   "no float parameter '" + data.speedParameter + "'");
            }
        }
        auto transitions = BuildTransitions(data.transitions, Member(path, "transitions"), layer);
        if (!transitions) {
            return Error{transitions.error()};
        }
        state.transitions = std::move(transitions.value());
        return {};
    }

    // Serves both a state's own transitions and the layer's any-state ones, keeping the order of
    // the data.
    Result<std::vector<AnimatorTransition>> BuildTransitions(
        const std::vector<TransitionData>& data, const std::string& path,
        const AnimatorLayer& layer) {
        std::vector<AnimatorTransition> transitions;
        for (std::size_t i = 0; i < data.size(); ++i) {
            auto transition = BuildTransition(data[i], Element(path, i), layer);
            if (!transition) {
                return Error{transition.error()};
            }
            transitions.push_back(std::move(transition.value()));
        }
        return transitions;
    }

    Result<AnimatorTransition> BuildTransition(const TransitionData& data, const std::string& path,
                                               const AnimatorLayer& layer) {
        AnimatorTransition transition{.hasExitTime = data.hasExitTime,
                                      .exitTime = data.exitTime,
                                      .duration = data.duration,
                                      .offset = data.offset};
        // Looked up on this layer only, so a transition cannot lead to another layer. An empty
        // name fails as well, since no state has one.
        transition.destination = layer.FindState(data.to);
        if (transition.destination < 0) {
            return MemberError(Member(path, "to"), "no state '" + data.to + "' on this layer");
        }
        // With neither, nothing would hold the transition back, as an empty list of conditions is
        // always met.
        if (data.conditions.empty() && !data.hasExitTime) {
            return MemberError(path, "a transition needs a condition or an exit time");
        }
        // A duration of 0 is accepted.
        if (data.duration < 0.0f) {
            return MemberError(Member(path, "duration"), "a blend cannot last less than 0 s");
        }
        for (std::size_t i = 0; i < data.conditions.size(); ++i) {
            auto condition =
                BuildCondition(data.conditions[i], Element(Member(path, "conditions"), i));
            if (!condition) {
                return Error{condition.error()};
            }
            transition.conditions.push_back(condition.value());
        }
        return transition;
    }

    // Resolves the parameter before the mode, because whether a mode fits depends on the
    // parameter's type.
    Result<TransitionCondition> BuildCondition(const ConditionData& data, const std::string& path) {
        const int parameter = controller_.FindParameter(data.parameter);
        if (parameter < 0) {
            return MemberError(Member(path, "parameter"), "no parameter '" + data.parameter + "'");
        }
        auto mode = ByName(kConditionModes, data.mode, Member(path, "mode"), "mode");
        if (!mode) {
            return Error{mode.error()};
        }
        // For example, Greater on a Bool named 'grounded' gives "'Greater' cannot test the Bool
        // 'grounded'".
        if (!ModeFits(mode.value(), controller_.parameters[parameter].type)) {
            return MemberError(Member(path, "mode"),
                               "'" + data.mode + "' cannot test the " +
                                   TypeName(controller_.parameters[parameter].type) + " '" +
                                   data.parameter + "'");
        }
        // The threshold is stored as a float whatever the mode, also for Int parameters.
        return TransitionCondition{parameter, mode.value(), data.threshold};
    }

    const AnimatorControllerData& data_;
    assets::AssetDatabase& database_;
    AnimatorController controller_;
};

class AnimatorControllerAssetType final : public assets::AssetType {
public:
    AnimatorControllerAssetType() : AssetType("AnimatorController", typeid(AnimatorController)) {}

    Result<std::shared_ptr<const void>> Load(const nlohmann::ordered_json& body,
                                             assets::AssetDatabase& database) const override {
        AnimatorControllerData data;
        // Only the layers are required, so a controller may have no parameters. An empty list of
        // layers is left for Build to refuse.
        if (auto read = assets::ReadFields(body, data, {.required = {"layers"}}, database); !read) {
            return Error{read.error()};
        }
        // The temporary builder refers to data, which lives until the end of this function, and
        // the result it returns owns its contents.
        auto controller = ControllerBuilder(data, database).Build();
        if (!controller) {
            return Error{controller.error()};
        }
        return std::shared_ptr<const void>(
            std::make_shared<const AnimatorController>(std::move(controller.value())));
    }
};

}  // namespace

std::unique_ptr<assets::AssetType> MakeAnimatorControllerAssetType() {
    return std::make_unique<AnimatorControllerAssetType>();
}

}  // namespace engine::anim
