#pragma once

#include <type_traits>

#include "engine/core/slot_id.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
// The current world's tables. Handles are resolved all through a frame, so this is inline
// rather than a call into the world.
struct CurrentSlots {
    const SlotTable<GameObject>* objects = nullptr;
    const SlotTable<Component>* components = nullptr;
};
extern CurrentSlots g_currentSlots;

inline Component* ResolveComponent(SlotId id) {
    return g_currentSlots.components ? g_currentSlots.components->Get(id) : nullptr;
}
inline GameObject* ResolveObject(SlotId id) {
    return g_currentSlots.objects ? g_currentSlots.objects->Get(id) : nullptr;
}
}  // namespace detail

// A weak reference to an object or a component. It reads as null once the thing it names has
// been destroyed, so holding one across frames is always safe.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? Id(*target) : SlotId{}) {}
    Handle(T& target) : id_(Id(target)) {}

    T* Get() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return detail::ResolveObject(id_);
        } else {
            return static_cast<T*>(detail::ResolveComponent(id_));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return id_ == other.id_; }
    SlotId id() const { return id_; }

private:
    static SlotId Id(const T& target) { return target.slotId(); }
    SlotId id_;
};

using ObjectHandle = Handle<GameObject>;

}  // namespace engine
