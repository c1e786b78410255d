#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace game {

// A manager found or created on first use. T derives from Singleton<T> and implements Setup,
// which runs once, when that object becomes the registered instance.
template <class T>
class Singleton : public engine::Component {
public:
    // The registered instance; else one found in the loaded scenes; else a new object named
    // "[full type name]" in the active scene.
    static T& Instance() {
        if (T* registered = _instance.Get()) return *registered;
        engine::World& world = *engine::World::Current();
        if (T* found = world.FindObjectOfType<T>()) {
            _instance = found;
            static_cast<Singleton*>(found)->Setup();
            return *found;
        }
        engine::GameObject& object = world.CreateObject("[" + engine::TypeName<T>() + "]");
        return object.AddComponent<T>();  // its Awake registers it
    }

    // True while a registered instance exists; never creates one.
    static bool IsExist() { return static_cast<bool>(_instance); }

protected:
    virtual void Setup() = 0;

    // The creation step: the first instance registers itself; a duplicate does nothing.
    void Awake() override {
        if (_instance) return;
        _instance = static_cast<T*>(this);
        Setup();
    }

private:
    inline static engine::Handle<T> _instance;
};

}  // namespace game
