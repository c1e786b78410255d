#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/slot_id.h"

namespace engine {

class Coroutine;
class GameObject;
class Transform;
class World;

using CoroutineId = std::uint64_t;

// Behaviour attached to an object. The world calls the lifecycle steps:
//   Awake      once, when the object is first active (at once if it is active when added)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update
//   Update, LateUpdate every frame; FixedUpdate every fixed step
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, at the end of the frame in which it was destroyed
//   OnTransformParentChanged  each time its object is given another parent
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    SlotId slotId() const { return id_; }

    template <class T>
    T* GetComponent() const;

    // Runs the coroutine to its first wait; it stops when this component is disabled or destroyed.
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    GameObject* owner_ = nullptr;
    SlotId id_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
