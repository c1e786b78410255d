#pragma once

#include <cstdint>

#include "engine/gl/pixels.h"

namespace app {

// Each factor x factor block of the picture as one pixel, its colour weighted by coverage so
// that edges fade into the transparent background instead of darkening.
engine::gl::Pixels Shrink(const engine::gl::Pixels& picture, int factor);

// Fades the lowest rows out to nothing, so a bust cut at the frame's edge ends softly.
void FadeBottom(engine::gl::Pixels& picture, float fraction);

// A soft light rim of the given width in pixels behind the picture, so that dark subjects
// still stand out on the game's dark panels.
engine::gl::Pixels WithRim(const engine::gl::Pixels& picture, int width);

// The picture's shape in one dark colour, keeping its coverage.
engine::gl::Pixels Silhouette(const engine::gl::Pixels& picture);

}  // namespace app
