#pragma once

#include <string>
#include <vector>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/coroutine.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace game {

class Character;

// How a floating damage number looks: made fresh for each number, so it needs no scene object.
struct DamageTextTemplate {
    float fontSize = 64.0f;
    engine::Color color{1.0f, 0.92f, 0.3f, 1.0f};
    engine::Vector2 size{240.0f, 100.0f};
    bool bold = true;

    template <class V>
    void Reflect(V& v) {
        v("fontSize", fontSize);
        v("color", color);
        v("size", size);
        v("bold", bold);
    }
};

// Floating numbers over a fighter each time it is hurt, scattered a little around its place
// on screen in the interface layer, each removed after `time` seconds.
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

    void OnDamaged(float damage);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine RemoveAfter(engine::ObjectHandle text, float seconds);

    engine::Connection _damaged;               // while enabled
    std::vector<engine::ObjectHandle> _shown;  // numbers on screen, oldest first
};

}  // namespace game
