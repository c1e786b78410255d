#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The root of a user-interface tree: it covers the screen and scales its units to pixels (by
// the CanvasScaler beside it, or by its scale factor when there is none). Canvases stack by
// sortOrder, higher on top; within one canvas later elements in the hierarchy lie on top.
// After every Update it lays out its tree, on the frames where something may have moved it.
class Canvas : public LayoutInput {
public:
    // A canvas laid over the game rather than part of it (a tools panel): a finger that
    // presses any of it is claimed (Input::Claim), so it neither steers nor taps the game.
    bool claimsTouches = false;

    template <class V>
    void Reflect(V& v) {
        v("sortOrder", sortOrder_);
    }

    // A canvas below another one is only a grouping; the outer one places and sorts it.
    bool isRootCanvas() const;
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { SetLayoutValue(scaleFactor_, factor); }
    float unitScale() const;
    // The screen in canvas units.
    Vector2 size() const;
    RectFrame screenFrame() const;
    // How many times it has laid out its tree.
    std::uint64_t layoutPasses() const { return layoutPasses_; }

    // The world's root canvases that take touches now, bottom first: by sort order, equal
    // ones in the order they were made. Kept as they switch on and off, so a hit test need
    // not search the world.
    static void CollectTouchable(const World& world, std::vector<Canvas*>& into);

    Canvas();
    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int sortOrder_ = 0;
    float scaleFactor_ = 1.0f;
    // What its last layout was made for.
    std::uint64_t laidOutVersion_ = 0;
    Vector2 laidOutScreen_{0.0f};
    std::uint64_t layoutPasses_ = 0;
    std::uint64_t madeAt_;
};

}  // namespace engine::ui
