/*
 * Keeps a list of named callbacks and calls the one an event names. Names are unique in the list,
 * because exposing a name again replaces its callback, so the first match found is the only one.
 */
#include "engine/anim/animation_event_receiver.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::anim {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) const {
    const auto found =
        std::ranges::find(methods_, event.function, &std::pair<std::string, Method>::first);
    if (found == methods_.end()) {
        return false;
    }
    // The return value reports that a method was found, not what it did.
    found->second(event);
    return true;
}

void AnimationEventReceiver::ExposeAnimationMethod(std::string name, Method method) {
    const auto found = std::ranges::find(methods_, name, &std::pair<std::string, Method>::first);
    if (found != methods_.end()) {
        Log::Warning("Animation method '" + name + "' is exposed twice; the last one answers");
        found->second = std::move(method);
        return;
    }
    methods_.emplace_back(std::move(name), std::move(method));
}

}  // namespace engine::anim
