#pragma once

#include "engine/math/math.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/layout_version.h"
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
class RectTransform : public LayoutInput {
public:
    template <class V>
    void Reflect(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("pivot", pivot_);
        v("sizeDelta", sizeDelta_);
        v("anchoredPosition", anchoredPosition_);
    }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    // Each marks the layout changed when the value differs, so a layout pass that places a
    // child where it already is leaves the next frame nothing to do.
    void SetAnchorMin(Vector2 value) { SetLayoutValue(anchorMin_, value); }
    void SetAnchorMax(Vector2 value) { SetLayoutValue(anchorMax_, value); }
    void SetAnchors(Vector2 value) {
        SetAnchorMin(value);
        SetAnchorMax(value);
    }
    void SetPivot(Vector2 value) { SetLayoutValue(pivot_, value); }
    void SetSizeDelta(Vector2 value) { SetLayoutValue(sizeDelta_, value); }
    void SetAnchoredPosition(Vector2 value) { SetLayoutValue(anchoredPosition_, value); }
    // The transform's local scale, which hit tests read: scale an element through here so a
    // finger held still finds what grew under it.
    void SetLocalScale(const Vector3& scale);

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

protected:
    void OnTransformParentChanged() override;

private:
    Vector2 ParentSize() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100.0f};
    Vector2 anchoredPosition_{0.0f};
};

}  // namespace engine::ui
