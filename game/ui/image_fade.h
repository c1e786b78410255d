#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

// Tweens an image's alpha; the image's object is the tween's target, so the tween dies with it.
engine::tween::Tween FadeImage(engine::ui::Image& image, float alpha, float duration);

}  // namespace game
