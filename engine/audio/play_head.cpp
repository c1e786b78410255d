/*
 * Moves a clip position on by elapsed time and pitch, wrapping or ending it at the clip's length.
 */
#include "engine/audio/play_head.h"

#include <cmath>

namespace engine::audio {

void PlayHead::Advance(double seconds) {
    if (paused_ || ended_ || seconds <= 0.0) return;
    position_ += seconds * pitch_;
    if (position_ < length_) return;
    if (loop_ && length_ > 0.0) {
        // The overshoot is kept: in a 2-second clip, 2.4 becomes 0.4. A loop of length 0 ends
        // instead, as fmod has no answer for it.
        position_ = std::fmod(position_, length_);
    } else {
        position_ = length_;
        ended_ = true;
    }
}

}  // namespace engine::audio
