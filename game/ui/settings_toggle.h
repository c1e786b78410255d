#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace game {

// One switch of the settings screen: a knob that slides to the right when on and a backing
// that fades in behind it.
class SettingsToggle : public engine::Component {
public:
    static constexpr float kKnobOffset = 70.0f;

    engine::assets::Link<engine::ui::Toggle> toggle;
    engine::assets::Link<engine::ui::Image> circle;
    engine::assets::Link<engine::ui::Image> back;
    float tweenSpeed = 0.15f;

    engine::ui::Toggle* Toggle() const { return toggle.get(); }
    // Moves to the state at once or over tweenSpeed; switching on by hand gives a light pulse.
    void ChangeToggleValue(bool isOn, bool isImmediately);

    template <class V>
    void Reflect(V& v) {
        v("toggle", toggle);
        v("circle", circle);
        v("back", back);
        v("tweenSpeed", tweenSpeed);
    }

private:
    engine::tween::Tween _circleTween;
    engine::tween::Tween _fadeTween;
};

}  // namespace game
