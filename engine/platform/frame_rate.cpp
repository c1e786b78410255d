/*
 * Holds one process-wide target frame rate, in which zero and negative requests are stored as
 * kUnlimited.
 */
#include "engine/platform/frame_rate.h"

namespace engine {
namespace {

int& TargetRate() {
    static int rate = FrameRate::kUnlimited;
    return rate;
}

}  // namespace

void FrameRate::SetTarget(int framesPerSecond) {
    TargetRate() = framesPerSecond > 0 ? framesPerSecond : kUnlimited;
}

int FrameRate::Target() {
    return TargetRate();
}

}  // namespace engine
