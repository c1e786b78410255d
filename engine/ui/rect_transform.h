#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// Where a rectangle sits on screen: in pixels, and how many pixels one of its own units covers
// (the canvas scale times every local scale on the way down).
struct RectFrame {
    Rect rect;
    Vector2 unit{1.0f};
};

// A user-interface element's placement relative to its parent's rectangle. It sits beside the
// object's transform: the transform's local scale scales the element about its pivot, the rest
// of the placement comes from here.
//   anchorMin/anchorMax  fractions of the parent rectangle the element's corners follow
//   pivot                the point (fractions of its own size) it is placed and scaled by
//   sizeDelta            its size beyond the anchored span, in its parent's units
//   anchoredPosition     the pivot's offset from its anchor reference point
// The root of a canvas covers the screen, whatever these say.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f};
    Vector2 anchoredPosition{0.0f};

    template <class V>
    void Reflect(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("sizeDelta", sizeDelta);
        v("anchoredPosition", anchoredPosition);
    }

    // The nearest ancestor's rectangle, or null at the top of a tree.
    RectTransform* parentRect() const;

    // In its own units, relative to its pivot.
    Rect rect() const;
    // On screen, in pixels from the bottom left.
    Rect worldRect() const { return frame().rect; }
    RectFrame frame() const;
    // Placed inside a parent whose frame is already known (walks down a tree in one pass).
    RectFrame FrameIn(const RectFrame& parent) const;

    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors and pivot at one corner-relative point, keeping the given size.
    void SetAnchorsAndPivot(Vector2 anchor, Vector2 pivotPoint);
    // Stretches over the whole parent rectangle.
    void Stretch();

private:
    Vector2 ParentSize() const;
};

}  // namespace engine::ui
