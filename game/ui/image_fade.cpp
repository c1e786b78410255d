/*
 * Makes a tween that fades an image to the given alpha, reading and writing its colour through a
 * handle and naming the image as target.
 */
#include "game/ui/image_fade.h"

#include "engine/core/handle.h"
#include "engine/tween/value_tweens.h"

namespace game {

engine::tween::Tween FadeImage(engine::ui::Image& image, float alpha, float duration) {
    engine::Handle<engine::ui::Image> faded(&image);
    return engine::tween::FadeTo([faded] { return faded->color; },
                                 [faded](const engine::Color& c) { faded->color = c; }, alpha,
                                 duration)
        .SetTarget(image);
}

}  // namespace game
