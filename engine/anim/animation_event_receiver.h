#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/animation_event.h"

namespace engine::anim {

// Lets a component take animation events: it lists the methods that clips may call by name,
// usually in its constructor, and the object's animator calls them when a clip reaches the
// event. A method takes nothing, or one of the event's arguments (int, float or text).
//
//   class Notify : public Component, public AnimationEventReceiver {
//   public:
//       Notify() { ExposeAnimationMethod("OnMadeDamage", this, &Notify::OnMadeDamage); }
//       void OnMadeDamage(int attackIndex);
//   };
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // Calls the method the event names; false when this receiver has none of that name.
    bool ReceiveAnimationEvent(const AnimationEvent& event) const;

protected:
    using Method = std::function<void(const AnimationEvent&)>;
    void ExposeAnimationMethod(std::string name, Method method);

    template <class Owner, class Argument>
    void ExposeAnimationMethod(std::string name, Owner* owner, void (Owner::*method)(Argument)) {
        using Bare = std::remove_cvref_t<Argument>;
        ExposeAnimationMethod(std::move(name), [owner, method](const AnimationEvent& event) {
            if constexpr (std::is_same_v<Bare, int>) {
                (owner->*method)(event.intParameter);
            } else if constexpr (std::is_same_v<Bare, float>) {
                (owner->*method)(event.floatParameter);
            } else if constexpr (std::is_same_v<Bare, AnimationEvent>) {
                (owner->*method)(event);
            } else {
                static_assert(std::is_convertible_v<const std::string&, Argument>,
                              "an animation method takes an int, a float, a text or the event");
                (owner->*method)(event.stringParameter);
            }
        });
    }

    template <class Owner>
    void ExposeAnimationMethod(std::string name, Owner* owner, void (Owner::*method)()) {
        ExposeAnimationMethod(std::move(name),
                              [owner, method](const AnimationEvent&) { (owner->*method)(); });
    }

private:
    std::vector<std::pair<std::string, Method>> methods_;
};

}  // namespace engine::anim
