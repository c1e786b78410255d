/*
 * Moves a component between live and not live. RunEnable and RunDisable are the two ends of one
 * switch, live_, so SetEnabled and the owner's activation walk can both call them without firing a
 * callback twice. Coroutines go to the world's scheduler under this component as owner.
 */
#include "engine/core/component.h"

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (live_ || !enabled_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (!awoken_) {
        RunAwake();
        // Awake may have switched this off again.
        if (!enabled_ || !owner_->activeInHierarchy()) return;
    }
    // Set before OnEnable, so a handler that disables the component again finds it live and still
    // gets its OnDisable.
    live_ = true;
    if (!started_) world().startsWaiting_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!live_) return;
    live_ = false;
    world().coroutines().StopAllOf(*this);
    OnDisable();
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because '" + owner_->name() +
                     "' is inactive or disabled");
        // 0 never names a coroutine: the scheduler counts ids from 1.
        return 0;
    }
    return world().coroutines().Start(this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineId id) {
    world().coroutines().Stop(id);
}

void Component::StopAllCoroutines() {
    world().coroutines().StopAllOf(*this);
}

}  // namespace engine
