/*
 * Labels an inventory tab and moves its text colour and backing between the shown and hidden
 * looks.
 */
#include "game/ui/tab_toggle.h"

#include "engine/core/handle.h"
#include "engine/tween/value_tweens.h"
#include "game/economy/inventory_manager.h"
#include "game/ui/image_fade.h"
#include "game/ui/inventory_button_names.h"

namespace game {

void TabToggle::Initialize(ItemType type) {
    if (text) {
        const ItemsStack* stack = InventoryManager::Instance().GetStackByType(type);
        // A category without a stack gets an empty label, and the object's name is then built from
        // that empty text.
        text->text = stack != nullptr ? stack->itemName : std::string();
        gameObject().SetName(inventory_buttons::Tab(text->text));
    }
    // Starts off without animation; showing the tab takes a later call.
    ChangeToggleValue(false, true);
}

void TabToggle::ChangeToggleValue(bool isOn, bool isImmediately) {
    // Ends earlier tweens first, so quick changes of tab do not leave two of them writing the same
    // colour.
    _textTween.Kill(true);
    _fadeTween.Kill(true);
    // A zero duration sends the immediate case through the same tweens.
    const float duration = isImmediately ? 0.0f : tweenSpeed;
    if (text) {
        engine::Handle<engine::ui::Text> label(text.get());
        _textTween = engine::tween::To([label] { return label->color; },
                                       [label](const engine::Color& c) { label->color = c; },
                                       isOn ? textOnColor : textOffColor, duration)
                         .SetTarget(*text.get());
    }
    if (back) _fadeTween = FadeImage(*back.get(), isOn ? 1.0f : 0.0f, duration);
}

}  // namespace game
