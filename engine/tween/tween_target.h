#pragma once

#include <variant>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine::tween {

// What a tween animates: an object (transform tweens), a component (a UI image, a material
// holder...) or nothing. A tween dies with its target, and can be killed by it.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(GameObject& object) : target_(object.handle()) {}
    TweenTarget(Component& component) : target_(Handle<Component>(component)) {}

    bool isSet() const { return !std::holds_alternative<std::monostate>(target_); }

    // False once the target is destroyed, or is being destroyed at the end of this frame.
    bool isAlive() const {
        if (const auto* object = std::get_if<ObjectHandle>(&target_)) {
            const GameObject* found = object->Get();
            return found != nullptr && !found->isDestroying();
        }
        if (const auto* component = std::get_if<Handle<Component>>(&target_)) {
            const Component* found = component->Get();
            return found != nullptr && !found->isDestroying() &&
                   !found->gameObject().isDestroying();
        }
        return true;
    }

    bool operator==(const TweenTarget&) const = default;

private:
    std::variant<std::monostate, ObjectHandle, Handle<Component>> target_;
};

}  // namespace engine::tween
