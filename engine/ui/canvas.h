#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The root of a user-interface tree: it covers the screen and scales its units to pixels (by
// the CanvasScaler beside it, or by scaleFactor when there is none). Canvases stack by
// sortOrder, higher on top; within one canvas later elements in the hierarchy lie on top.
// Once per frame, after every Update, it lays out its tree.
class Canvas : public Component {
public:
    int sortOrder = 0;
    float scaleFactor = 1.0f;
    // A canvas laid over the game rather than part of it (a tools panel): a finger that
    // presses any of it is claimed (Input::Claim), so it neither steers nor taps the game.
    bool claimsTouches = false;

    template <class V>
    void Reflect(V& v) {
        v("sortOrder", sortOrder);
    }

    // A canvas below another one is only a grouping; the outer one places and sorts it.
    bool isRootCanvas() const;
    float unitScale() const;
    // The screen in canvas units.
    Vector2 size() const;
    RectFrame screenFrame() const;

protected:
    void LateUpdate() override;
};

}  // namespace engine::ui
