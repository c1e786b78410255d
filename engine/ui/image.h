#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain colour when it has none). A filled image shows only fillAmount of
// itself: from the left or bottom edge (fillOrigin 1: the right or top edge) for the straight
// methods, round from the top for the radial one.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // The enumerations are written as their numbers (type 1: filled).
    template <class V>
    void Reflect(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget_);
        v("sprite", sprite);
        v("type", type);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillClockwise", fillClockwise);
    }

    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1]: a bar past its end is full, not drawn outside itself.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
