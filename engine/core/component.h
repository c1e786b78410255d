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
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;

    // The per-frame steps. Their empty forms note that the type has none, so the world stops
    // calling it there: most components have no per-frame work, and walking them all three times
    // a frame was the largest cost of a frame. Private so that an override cannot call the empty
    // form and be taken for a type without the step.
    enum FrameStep : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    virtual void Update() { withoutSteps_ |= kUpdate; }
    virtual void LateUpdate() { withoutSteps_ |= kLateUpdate; }
    virtual void FixedUpdate() { withoutSteps_ |= kFixedUpdate; }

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
    std::uint8_t withoutSteps_ = 0;  // of FrameStep
    std::uint64_t order_ = 0;        // when it was added to its world, counting from 1
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
inline Transform& Component::transform() const {
    return owner_->transform();
}
inline World& Component::world() const {
    return owner_->world();
}
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
