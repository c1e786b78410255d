/*
 * Slides a switch's knob and fades its backing to match a given state.
 */
#include "game/ui/settings_toggle.h"

#include "engine/platform/haptics.h"
#include "engine/tween/value_tweens.h"
#include "game/ui/image_fade.h"

namespace game {

void SettingsToggle::ChangeToggleValue(bool isOn, bool isImmediately) {
    // Earlier tweens end first, so a quick second flip never leaves two of them driving the same
    // knob or backing.
    _circleTween.Kill(true);
    _fadeTween.Kill(true);
    const float duration = isImmediately ? 0.0f : tweenSpeed;
    if (circle) {
        auto* knob = circle->GetComponent<engine::ui::RectTransform>();
        if (knob) {
            // The knob travels 140 units in all, from -70 when off to 70 when on; its height is
            // left alone.
            const float target = isOn ? kKnobOffset : -kKnobOffset;
            engine::Handle<engine::ui::RectTransform> moved(knob);
            _circleTween =
                engine::tween::To([moved] { return moved->anchoredPosition().x; },
                                  [moved](float x) {
                                      moved->SetAnchoredPosition({x, moved->anchoredPosition().y});
                                  },
                                  target, duration)
                    .SetTarget(*knob);
        }
    }
    if (back) _fadeTween = FadeImage(*back.get(), isOn ? 1.0f : 0.0f, duration);
    // Setting a switch up immediately, as SettingsScreen::Show does, gives no pulse, and neither
    // does switching off.
    if (!isImmediately && isOn) engine::Haptics::Device().Impact(engine::ImpactStyle::Light);
}

}  // namespace game
