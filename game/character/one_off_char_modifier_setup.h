#pragma once

namespace game {

// A zone that strikes once on contact: the slowdown it gives and how long that takes to fade.
struct OneOffCharModifierSetup {
    // Taken away from the fighter's forward speed at the moment of contact, in units per second.
    float reduceBaseSpeed = 0;
    // Seconds over which the slowdown fades to nothing.
    float resetTime = 1;
    // Kept with the zone's design data; the run does not take adrenalin away.
    float reduceAdrenalin = 0;

    template <class V>
    void Reflect(V& v) {
        v("reduceBaseSpeed", reduceBaseSpeed);
        v("resetTime", resetTime);
        v("reduceAdrenalin", reduceAdrenalin);
    }
};

}  // namespace game
