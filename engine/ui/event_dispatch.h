#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::ui {

// Whether the object has a live component that implements Handler.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && !component->isDestroying() &&
            dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor that hears Handler, or null.
template <class Handler>
GameObject* FindHandlerObject(GameObject* object) {
    for (GameObject* at = object; at != nullptr;) {
        if (HasHandler<Handler>(*at)) return at;
        Transform* parent = at->transform().parent();
        at = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Hands the event to every live Handler on the object; false when there was none. A handler
// may add or destroy components, so the list is taken before the first call.
template <class Handler, class Event>
bool Execute(GameObject* object, void (Handler::*method)(Event&), Event& event) {
    if (object == nullptr) return false;
    std::vector<Handle<Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) targets.emplace_back(*component);
    }
    bool delivered = false;
    for (const Handle<Component>& target : targets) {
        Component* component = target.Get();
        if (component == nullptr || !component->isActiveAndEnabled() || component->isDestroying())
            continue;
        (dynamic_cast<Handler*>(component)->*method)(event);
        delivered = true;
    }
    return delivered;
}

}  // namespace engine::ui
