#pragma once

namespace game {

// How strongly a zone that acts while the fighter is inside it slows the fighter.
struct ConstantCharModifierSetup {
    // Taken away from the fighter's forward speed while inside, in units per second.
    float reduceBaseSpeed = 0;
    // Kept with the zone's design data; the run does not take adrenalin away.
    float reduceAdrenalinBySecond = 0;

    template <class V>
    void Reflect(V& v) {
        v("reduceBaseSpeed", reduceBaseSpeed);
        v("reduceAdrenalinBySecond", reduceAdrenalinBySecond);
    }
};

}  // namespace game
