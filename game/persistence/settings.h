/*
 * Three flags that default to on, so a fresh value or a store without this entry has all three
 * enabled.
 */
#pragma once

namespace game::save {

// The player's three switches.
struct Settings {
    bool isVibrationEnabled = true;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;

    template <class V>
    void Reflect(V& v) {
        v("isVibrationEnabled", isVibrationEnabled);
        v("isSoundEnabled", isSoundEnabled);
        v("isMusicEnabled", isMusicEnabled);
    }
};

}  // namespace game::save
