#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class Character;

// How a floating damage number looks: the numbers are made in code, so they need no scene object.
struct DamageTextTemplate {
    float fontSize = 64.0f;
    engine::Color color{1.0f, 0.92f, 0.3f, 1.0f};
    engine::Vector2 size{240.0f, 100.0f};
    bool bold = true;
    // Interface units a number climbs per second, so that a quick series reads as a rising
    // column rather than a pile.
    float riseSpeed = 220.0f;
    // The share of its time at the end over which a number fades out.
    float fadeShare = 0.4f;

    template <class V>
    void Reflect(V& v) {
        v("fontSize", fontSize);
        v("color", color);
        v("size", size);
        v("bold", bold);
        v("riseSpeed", riseSpeed);
        v("fadeShare", fadeShare);
    }
};

// Floating numbers over a fighter each time it is hurt, scattered a little around its place
// on screen in the interface layer, each hidden after `time` seconds. The numbers climb and
// fade as they age, and a new one lifts any older one it would cover above itself, so a quick
// series of blows stays readable. A hidden number's object waits for the next blow, so a fight
// makes a handful of them rather than one per blow.
class CharDamageText : public engine::Component {
public:
    engine::assets::Link<Character> character;
    DamageTextTemplate textTemplate;
    float time = 1.0f;
    float offsetRadius = 150.0f;  // screen pixels

    template <class V>
    void Reflect(V& v) {
        v("character", character);
        v("textTemplate", textTemplate);
        v("time", time);
        v("offsetRadius", offsetRadius);
    }

    // The number shown for a damage: rounded to the nearest integer, halves to even.
    static std::string DamageLabel(float damage);
    // The box a number's digits take in the interface layer, centred on its position.
    engine::Vector2 DigitsSize(const std::string& label) const;

    void OnDamaged(float damage);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct ShownNumber {
        engine::ObjectHandle text;
        engine::Vector2 digits;  // DigitsSize of its label
        float age = 0.0f;
    };

    engine::GameObject& TakeText(engine::Transform& layer);
    void LiftAbove(const ShownNumber& newest);

    engine::Connection _damaged;                // while enabled
    std::vector<ShownNumber> _shown;            // numbers on screen, oldest first
    std::vector<engine::ObjectHandle> _hidden;  // numbers gone from screen, for the next blows
    // LiftAbove's numbers already in place, kept for its room.
    std::vector<std::pair<engine::ui::RectTransform*, engine::Vector2>> _settled;
};

}  // namespace game
