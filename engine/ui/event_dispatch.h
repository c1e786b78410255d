#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::ui {

// Whether the object has a live component that implements Handler.
template <class Handler>
bool HasHandler(const GameObject& object) {
    bool found = false;
    object.ForEachComponent<Handler>(
        [&](Handler&, Component& component) { found = found || component.isActiveAndEnabled(); });
    return found;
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
    struct Target {
        Handle<Component> component;
        Handler* handler;  // the same component, used only while the handle holds
    };
    std::vector<Target> targets;
    object->ForEachComponent<Handler>([&](Handler& handler, Component& component) {
        targets.push_back({Handle<Component>(component), &handler});
    });
    bool delivered = false;
    for (const Target& target : targets) {
        Component* component = target.component.Get();
        if (component == nullptr || !component->isActiveAndEnabled() || component->isDestroying())
            continue;
        (target.handler->*method)(event);
        delivered = true;
    }
    return delivered;
}

}  // namespace engine::ui
