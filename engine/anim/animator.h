#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/layer_playback.h"
#include "engine/anim/parameter_values.h"
#include "engine/anim/pose.h"
#include "engine/assets/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::anim {

// Runs a controller's state machine on an object and poses the bones below it: every bone a
// clip keys is found by name among the object's descendants (the first of a name wins).
// Clip events call methods by name on the object's AnimationEventReceiver components.
//
// Parameters, states and layers are named as in the controller. A name it does not have is
// logged once (a warning naming the object) and otherwise ignored, as is a value of the wrong
// kind. Without a controller the animator does nothing.
class Animator : public Component {
public:
    // Design time: the controller asset. LoadAnimatorControllers (anim_assets.h) turns it into
    // the running controller.
    assets::AssetRef<AnimatorController> controller;

    template <class V>
    void Reflect(V& v) {
        v("controller", controller);
    }

    // Starts the controller afresh: parameters at their defaults, every layer in its default
    // state, bones bound. Bones keep the rest placement they had when first bound.
    void SetController(std::shared_ptr<const AnimatorController> running);
    const AnimatorController* runtimeController() const { return controller_.get(); }
    // Finds the bones again, e.g. after the armature below was rebuilt.
    void Rebind();

    // A parameter's id, the same for the name in every controller.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also whether a trigger is set
    bool HasParameter(std::string_view name) const;

    // Jumps to the state on the layer (-1: the first layer that has it) at the normalised time.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

    // Multiplies every state's speed; below 0 counts as 0.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    int layerCount() const;
    // The state the layer plays (the one it blends from during a transition); empty when the
    // layer does not exist.
    std::string_view CurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view state) const {
        return CurrentStateName(layer) == state;
    }
    std::string_view NextStateName(int layer) const;  // empty when not blending
    float NormalizedTime(int layer) const;            // counting passes
    bool IsInTransition(int layer) const;

    // Plays deltaSeconds on: parameters and transitions, bones posed, then events dispatched.
    // Update calls it with the frame's game time.
    void Evaluate(float deltaSeconds);

protected:
    // Binds again once awake: a controller given before (by the build hooks) may name bones
    // that components waking earlier build.
    void Awake() override;
    void Update() override;

private:
    bool awake_ = false;
    struct BoneBinding {
        ObjectHandle bone;
        Quaternion restRotation;
        Vector3 restPosition;
    };

    // The parameter's index when it exists and has one of the types; logs once otherwise.
    int Resolve(std::string_view name, std::initializer_list<ParameterType> types) const;
    int Resolve(int id, std::initializer_list<ParameterType> types) const;
    int CheckType(int index, std::initializer_list<ParameterType> types) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    // Whether the warning of key prefix + name was given, asked without building the key.
    bool Warned(std::string_view prefix, std::string_view name) const;
    std::string Who() const;

    void SampleState(const AnimatorLayer& layer, const StatePlayback& playback, Pose& out) const;
    void ApplyPose();
    void Dispatch(const std::vector<const AnimationEvent*>& events);

    std::shared_ptr<const AnimatorController> controller_;
    ParameterValues parameters_;
    std::vector<std::pair<int, int>> parameterIds_;  // (id, index), sorted by id
    std::vector<LayerPlayback> layers_;
    float speed_ = 1;

    std::vector<BoneBinding> bones_;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackSlots_;
    Pose pose_, layerPose_, fromPose_, toPose_;
    std::vector<const AnimationEvent*> fired_;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine::anim
