/*
 * Turns anchors, pivot, size delta and local scale into rectangles in two ways. rect() gives the
 * element's own units around its pivot and needs only the parent's size. frame() climbs to a root
 * canvas or the screen and applies FrameIn at each level on the way back, multiplying the unit. A
 * root canvas cuts both short with its own size or frame.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {
namespace {

Vector2 LocalScale(const RectTransform& element) {
    const Vector3 scale = element.transform().localScale();
    return {scale.x, scale.y};
}

// The frame an element without a parent rectangle is placed in: the whole screen at one pixel
// per unit.
RectFrame ScreenFrame(const RectTransform& element) {
    const Vector2 screen = element.world().input().screenSize();
    return {{0.0f, 0.0f, screen.x, screen.y}, Vector2(1.0f)};
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* found = t->gameObject().GetComponent<RectTransform>()) return found;
    }
    return nullptr;
}

// Climbs through the rect() of each ancestor until a root canvas or the screen gives a size; local
// scales play no part.
Vector2 RectTransform::ParentSize() const {
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->size();
    }
    if (const RectTransform* parent = parentRect()) return parent->rect().size();
    return world().input().screenSize();
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        size = canvas->size();
    } else {
        // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400
        // * 0.5 + 20 = 220.
        size = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectFrame RectTransform::frame() const {
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->screenFrame();
    }
    const RectTransform* parent = parentRect();
    return FrameIn(parent != nullptr ? parent->frame() : ScreenFrame(*this));
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    if (const Canvas* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->screenFrame();
    }
    const Vector2 parentMin = parent.rect.min();
    const Vector2 parentSize = parent.rect.size();
    const Vector2 anchorLow = parentMin + parentSize * anchorMin_;
    const Vector2 anchorHigh = parentMin + parentSize * anchorMax_;
    const Vector2 sizeInUnits = (anchorHigh - anchorLow) / parent.unit + sizeDelta_;
    const Vector2 pivotAt =
        anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition_ * parent.unit;
    // The element's own scale comes in only after pivotAt is fixed, so it grows about its pivot:
    // with pivotAt 420, pivot 0.5 and 100 units at 2 pixels each, it spans 320 to 520.
    const Vector2 unit = parent.unit * LocalScale(*this);
    const Vector2 sizeInPixels = sizeInUnits * unit;
    const Vector2 low = pivotAt - pivot_ * sizeInPixels;
    // A negative scale swaps the corners; FromMinMax puts them in order, while unit keeps its
    // sign.
    return {Rect::FromMinMax(low, low + sizeInPixels), unit};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parentSize = ParentSize();
    Vector2 delta = sizeDelta_;
    // The reverse of rect(): 300 wanted in a parent of 400 with anchors 0 and 1 gives a delta of
    // -100.
    delta[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetAnchorsAndPivot(Vector2 anchor, Vector2 pivotPoint) {
    // Read before the anchors move, since they change what rect() returns; once both anchors meet,
    // the span is zero and sizeDelta is the whole size.
    const Vector2 size = rect().size();
    SetAnchors(anchor);
    SetPivot(pivotPoint);
    SetSizeDelta(size);
}

void RectTransform::Stretch() {
    SetAnchorMin(Vector2(0.0f));
    SetAnchorMax(Vector2(1.0f));
    SetSizeDelta(Vector2(0.0f));
    SetAnchoredPosition(Vector2(0.0f));
}

void RectTransform::SetLocalScale(const Vector3& scale) {
    if (transform().localScale() == scale) return;
    transform().SetLocalScale(scale);
    MarkTouchAreasChanged();
}

// Its old parent's group and its new one lay out anew.
void RectTransform::OnTransformParentChanged() {
    MarkLayoutChanged();
}

}  // namespace engine::ui
