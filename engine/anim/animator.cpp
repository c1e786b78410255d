/*
 * Plays an animator controller on the objects below its own. SetController starts each layer in
 * its default state, and Rebind maps clip tracks to slots in bones_, which the pose buffers share.
 * Each frame Update calls Evaluate, which advances the layers, blends their samples into one pose,
 * writes it to the bones and only then dispatches the events that fired. Parameters set by name or
 * id between steps are what the layers read when they advance. Misuse is logged once per key and
 * otherwise ignored.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::anim {
namespace {

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "Float";
        case ParameterType::Int: return "Int";
        case ParameterType::Bool: return "Bool";
        case ParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Walks depth first and records a child before its descendants. try_emplace keeps the first object
// met under a name, so later duplicates are never bound. The starting transform itself is not
// included.
void CollectByName(Transform& parent, std::map<std::string, Transform*, std::less<>>& byName) {
    for (Transform* child : parent.children()) {
        byName.try_emplace(child->gameObject().name(), child);
        CollectByName(*child, byName);
    }
}

}  // namespace

// Layer playback restarts from scratch, so nothing of the former controller's states carries over.
// layers_ stays the same length as the controller's layer list, and is empty without a controller;
// the accessors below rely on that when they index both with one number.
void Animator::SetController(std::shared_ptr<const AnimatorController> running) {
    controller_ = std::move(running);
    layers_.clear();
    parameterIds_.clear();
    if (controller_ == nullptr) {
        Rebind();
        return;
    }
    parameters_.Reset(*controller_);
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
        parameterIds_.emplace_back(StringToHash(controller_->parameters[i].name),
                                   static_cast<int>(i));
    }
    // Sorted by hash, then by index, so that Resolve can search ids by halving.
    std::ranges::sort(parameterIds_);
    for (const AnimatorLayer& layer : controller_->layers) {
        layers_.emplace_back().Enter(layer.defaultState, 0);
    }
    Rebind();
}

// The flag goes up before the rebind, so this pass is the first that reports missing bones; an
// earlier SetController binds silently.
void Animator::Awake() {
    awake_ = true;
    Rebind();
}

// Rebuilds the bone slots and the track-to-slot tables for the current controller. Bones already
// bound keep their recorded rest pose, because their transforms may hold an animated pose by now.
// If a bone rests at x = 1 and is posed at 1.5, taking 1.5 as its rest would add the 0.5 offset
// again and put it at 2.
void Animator::Rebind() {
    std::map<SlotId, BoneBinding> rest;
    for (const BoneBinding& binding : bones_) {
        rest.emplace(binding.bone.id(), binding);
    }
    bones_.clear();
    trackSlots_.clear();
    if (controller_ == nullptr) {
        return;
    }
    std::map<std::string, Transform*, std::less<>> byName;
    CollectByName(transform(), byName);
    std::map<std::string, int, std::less<>> slotByName;
    for (const AnimatorLayer& layer : controller_->layers) {
        for (const AnimatorState& state : layer.states) {
            // States that share a clip share one slot table, so a clip is bound only the first
            // time it is met.
            if (state.clip == nullptr || trackSlots_.contains(state.clip.get())) {
                continue;
            }
            std::vector<int>& slots = trackSlots_[state.clip.get()];
            for (const BoneTrack& track : state.clip->tracks()) {
                auto slot = slotByName.find(track.bone);
                if (slot == slotByName.end()) {
                    const auto bone = byName.find(track.bone);
                    if (bone == byName.end()) {
                        if (awake_)
                            WarnOnce("bone:" + track.bone, Who() + ": no bone '" + track.bone +
                                                               "' below it for state '" +
                                                               state.name + "'");
                        // The placeholder keeps the table in step with the clip's tracks: entry n
                        // belongs to track n even when an earlier bone is missing.
                        slots.push_back(-1);
                        continue;
                    }
                    Transform& t = *bone->second;
                    const ObjectHandle handle(&t.gameObject());
                    const auto known = rest.find(handle.id());
                    // A bone seen for the first time takes its present local transform as its rest
                    // pose.
                    bones_.push_back(known != rest.end() ? known->second
                                                         : BoneBinding{handle, t.localRotation(),
                                                                       t.localPosition()});
                    // The slot is the index of the binding just added: with three bindings it is
                    // 2. Other clips that name this bone then reuse it, so one slot gathers all
                    // motion for the bone.
                    slot =
                        slotByName.emplace(track.bone, static_cast<int>(bones_.size()) - 1).first;
                }
                slots.push_back(slot->second);
            }
        }
    }
    // The buffers are indexed by slot and must be as long as bones_, so they are resized on each
    // rebind that has a controller.
    for (Pose* pose : {&pose_, &layerPose_, &fromPose_, &toPose_}) {
        pose->assign(bones_.size(), BonePose{});
    }
}

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended and changing
        // the hash. The result is cast to int, so ids may be negative.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

std::string Animator::Who() const {
    return "Animator on '" + gameObject().name() + "'";
}

// The key, not the text, decides whether a message is new. Changing the controller does not clear
// the keys, so a warning given once stays silent for this animator.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (std::ranges::find(warned_, key) != warned_.end()) {
        return;
    }
    warned_.push_back(key);
    Log::Warning(text);
}

// Tests for a key made of prefix and name without building the joined string. The length check
// makes the two parts meet exactly: "event:" and "Hit" match only a key of 9 characters.
bool Animator::Warned(std::string_view prefix, std::string_view name) const {
    return std::ranges::any_of(warned_, [&](const std::string& key) {
        return key.size() == prefix.size() + name.size() && key.starts_with(prefix) &&
               key.ends_with(name);
    });
}

// Needs a controller and a valid index. The first type listed is the one the warning says was
// expected, so GetBool complains of "not a Bool" although it accepts triggers too.
int Animator::CheckType(int index, std::initializer_list<ParameterType> types) const {
    const AnimatorParameter& parameter = controller_->parameters[index];
    if (std::ranges::find(types, parameter.type) == types.end()) {
        WarnOnce("type:" + parameter.name, Who() + ": parameter '" + parameter.name + "' is a " +
                                               TypeName(parameter.type) + ", not a " +
                                               TypeName(*types.begin()));
        return -1;
    }
    return index;
}

// Turns a name into a parameter index, or -1 after a warning when the controller, the name or the
// type does not fit. Setters then do nothing and getters return zero or false.
int Animator::Resolve(std::string_view name, std::initializer_list<ParameterType> types) const {
    if (controller_ == nullptr) {
        WarnOnce("controller",
                 Who() + ": no controller; parameter '" + std::string(name) + "' ignored");
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce("parameter:" + std::string(name),
                 Who() + ": no parameter '" + std::string(name) + "'");
        return -1;
    }
    return CheckType(index, types);
}

int Animator::Resolve(int id, std::initializer_list<ParameterType> types) const {
    if (controller_ == nullptr) {
        WarnOnce("controller",
                 Who() + ": no controller; parameter #" + std::to_string(id) + " ignored");
        return -1;
    }
    // Indices start at 0, so the pair with -1 sorts before every entry with the same hash. The
    // search therefore lands on the lowest index for that id, or on a different id when there is
    // none.
    const auto found = std::ranges::lower_bound(parameterIds_, std::pair{id, -1});
    if (found == parameterIds_.end() || found->first != id) {
        WarnOnce("id:" + std::to_string(id), Who() + ": no parameter #" + std::to_string(id));
        return -1;
    }
    return CheckType(found->second, types);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Resolve(name, {ParameterType::Float}); i >= 0) parameters_.SetFloat(i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Resolve(name, {ParameterType::Int}); i >= 0) parameters_.SetInt(i, value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Resolve(name, {ParameterType::Bool}); i >= 0) parameters_.SetBool(i, value);
}
void Animator::SetTrigger(std::string_view name) {
    // Triggers are stored as bools, which is why GetBool can read them; the type check keeps
    // SetBool from writing one.
    if (const int i = Resolve(name, {ParameterType::Trigger}); i >= 0) parameters_.SetBool(i, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Resolve(name, {ParameterType::Trigger}); i >= 0)
        parameters_.SetBool(i, false);
}
void Animator::SetFloat(int id, float value) {
    if (const int i = Resolve(id, {ParameterType::Float}); i >= 0) parameters_.SetFloat(i, value);
}
void Animator::SetInteger(int id, int value) {
    if (const int i = Resolve(id, {ParameterType::Int}); i >= 0) parameters_.SetInt(i, value);
}
void Animator::SetBool(int id, bool value) {
    if (const int i = Resolve(id, {ParameterType::Bool}); i >= 0) parameters_.SetBool(i, value);
}
void Animator::SetTrigger(int id) {
    if (const int i = Resolve(id, {ParameterType::Trigger}); i >= 0) parameters_.SetBool(i, true);
}
void Animator::ResetTrigger(int id) {
    if (const int i = Resolve(id, {ParameterType::Trigger}); i >= 0) parameters_.SetBool(i, false);
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Resolve(name, {ParameterType::Float});
    return i >= 0 ? parameters_.Float(i) : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Resolve(name, {ParameterType::Int});
    return i >= 0 ? parameters_.Int(i) : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Resolve(name, {ParameterType::Bool, ParameterType::Trigger});
    return i >= 0 && parameters_.Bool(i);
}
// Asks without warning, so callers can probe for an optional parameter.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ != nullptr && controller_->FindParameter(name) >= 0;
}

// A negative layer means any: layers are tried from 0 upwards and the first that has the state
// plays it. With a layer given, only that one is searched. The state is entered directly through
// Enter, and a start time that is not finite becomes 0.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (controller_ == nullptr) {
        WarnOnce("controller", Who() + ": no controller; cannot play '" + std::string(state) + "'");
        return;
    }
    if (layer >= layerCount()) {
        WarnOnce("layer:" + std::to_string(layer), Who() + ": no layer " + std::to_string(layer) +
                                                       " to play '" + std::string(state) + "' on");
        return;
    }
    for (int i = std::max(layer, 0); i < layerCount(); ++i) {
        if (const int found = controller_->layers[i].FindState(state); found >= 0) {
            layers_[i].Enter(found, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
            return;
        }
        if (layer >= 0) {
            break;
        }
    }
    const std::string where = layer >= 0 ? "on layer " + std::to_string(layer) : "on any layer";
    WarnOnce("state:" + std::to_string(layer) + ":" + std::string(state),
             Who() + ": no state '" + std::string(state) + "' " + where);
}

void Animator::SetSpeed(float speed) {
    // Negative speeds stop playback at 0, while NaN or infinity leaves the former speed in place.
    speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : speed_;
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

// Without a controller there are no layers, so the range check also guards the controller access.
// The view points at the state's name, so it should not be kept beyond the controller's life.
std::string_view Animator::CurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[layer].states[layers_[layer].current().state].name;
}

std::string_view Animator::NextStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition()) return {};
    return controller_->layers[layer].states[layers_[layer].next().state].name;
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    // Passes are counted, not wrapped, so a looping state can report values above 1.
    return static_cast<float>(layers_[layer].current().time);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition();
}

void Animator::Update() {
    Evaluate(world().time().deltaTime());
}

void Animator::Evaluate(float deltaSeconds) {
    if (controller_ == nullptr) {
        return;
    }
    // Held for the whole step: an event handler may swap the controller under it.
    const std::shared_ptr<const AnimatorController> running = controller_;
    // fired_ collects pointers to events from all layers during this step. Nothing is called back
    // until every layer has advanced and the bones are placed, so handlers see the finished pose.
    fired_.clear();
    for (int i = 0; i < layerCount(); ++i) {
        layers_[i].Advance(running->layers[i], parameters_, speed_, deltaSeconds, fired_);
    }
    ApplyPose();
    if (fired_.empty()) return;
    // Handlers may play states or even evaluate again, which refills fired_: the events of this
    // step are dispatched from a list of their own, whose room fired_ takes back afterwards.
    std::vector<const AnimationEvent*> events;
    events.swap(fired_);
    Dispatch(events);
    // A capacity above zero means fired_ has gained a buffer of its own during dispatch, which is
    // then kept.
    if (fired_.capacity() == 0) fired_.swap(events);
}

void Animator::SampleState(const AnimatorLayer& layer, const StatePlayback& playback,
                           Pose& out) const {
    // The buffers are reused between layers and frames, so the old sample must go first. A state
    // without a clip then leaves just the cleared pose.
    ClearPose(out);
    const AnimatorState& state = layer.states[playback.state];
    if (state.clip == nullptr) {
        return;
    }
    const auto slots = trackSlots_.find(state.clip.get());
    if (slots != trackSlots_.end()) {
        SampleClip(*state.clip, slots->second, state.clip->ClipTime(playback.time), out);
    }
}

// Builds the pose in slot order from scratch each time, then writes it to the transforms. Layers
// are laid over one another in controller order, each with its own weight, and a layer in
// transition is first crossfaded from its current to its next state.
void Animator::ApplyPose() {
    if (bones_.empty()) {
        return;
    }
    ClearPose(pose_);
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorLayer& layer = controller_->layers[i];
        const LayerPlayback& playback = layers_[i];
        if (playback.inTransition()) {
            SampleState(layer, playback.current(), fromPose_);
            SampleState(layer, playback.next(), toPose_);
            Crossfade(fromPose_, toPose_, playback.blend(), layerPose_);
        } else {
            SampleState(layer, playback.current(), layerPose_);
        }
        LayOver(pose_, layerPose_, layer.weight);
    }
    for (std::size_t slot = 0; slot < bones_.size(); ++slot) {
        const BoneBinding& binding = bones_[slot];
        GameObject* bone = binding.bone.Get();
        // A bone whose object is gone is skipped but keeps its slot, so the other slot numbers
        // stay valid.
        if (bone == nullptr) {
            continue;
        }
        // The pose is an offset from rest, not from the last frame, so repeated calls do not
        // accumulate. A rest height of 1 with an offset of 0.5 gives 1.5 every time.
        bone->transform().SetLocalRotation(binding.restRotation * pose_[slot].rotation);
        bone->transform().SetLocalPosition(binding.restPosition + pose_[slot].position);
    }
}

void Animator::Dispatch(const std::vector<const AnimationEvent*>& events) {
    if (events.empty()) {
        return;
    }
    for (const AnimationEvent* event : events) {
        bool taken = false;
        gameObject().ForEachComponent<AnimationEventReceiver>(
            [&](AnimationEventReceiver& receiver) {
                // The call stands before the || so that it is made for every receiver; the other
                // way round, the first taker would keep the event from the rest.
                taken = receiver.ReceiveAnimationEvent(*event) || taken;
            });
        // An event nothing takes fires every cycle of its clip: its key is built only once.
        if (!taken && !Warned("event:", event->function)) {
            WarnOnce("event:" + event->function,
                     Who() + ": no component takes the animation event '" + event->function + "'");
        }
    }
}

}  // namespace engine::anim
