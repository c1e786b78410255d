#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The tint a selectable gives its graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    const Color& For(SelectionState state) const;
};

// Base of what a finger presses (buttons, toggles): interactable only while it and every
// canvas group above it say so; pressed while a finger that went down on it is still over it;
// highlighted while a finger is over it otherwise. Its graphic (the one on its own object
// unless told otherwise) is tinted by the state.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool isInteractable() const;
    SelectionState currentState() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A canvas group may lock it at any moment; the tint follows once a frame.
    void LateUpdate() override;
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine::ui
