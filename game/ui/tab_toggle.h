#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/item_type.h"

namespace game {

// The header of one inventory tab: its category's name over a backing that fades in while
// the tab is the one shown.
class TabToggle : public engine::Component {
public:
    engine::assets::Link<engine::ui::Toggle> toggle;
    engine::assets::Link<engine::ui::Image> back;
    engine::assets::Link<engine::ui::Text> text;
    engine::Color textOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color textOffColor{0.6f, 0.6f, 0.6f, 1.0f};
    float tweenSpeed = 0.15f;

    template <class V>
    void Reflect(V& v) {
        v("toggle", toggle);
        v("back", back);
        v("text", text);
        v("textOnColor", textOnColor);
        v("textOffColor", textOffColor);
        v("tweenSpeed", tweenSpeed);
    }

    engine::ui::Toggle* Toggle() const { return toggle.get(); }
    // Labels the header with the category's name and shows it off.
    void Initialize(ItemType type);
    // Moves to the state at once or over tweenSpeed.
    void ChangeToggleValue(bool isOn, bool isImmediately);

private:
    engine::tween::Tween _textTween;
    engine::tween::Tween _fadeTween;
};

}  // namespace game
