#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace game {

// A manager that lives in a scene and is found there, never created.
template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered instance, else whatever a search of the loaded scenes finds (maybe null).
    static T* Instance() {
        if (T* registered = _instance.Get()) return registered;
        engine::World* world = engine::World::Current();
        _instance = world ? world->FindObjectOfType<T>() : nullptr;
        return _instance.Get();
    }

protected:
    // The creation step. A class that overrides it calls this first.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

private:
    inline static engine::Handle<T> _instance;
};

}  // namespace game
