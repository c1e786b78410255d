#pragma once

namespace engine {

// The frame rate the app aims for. The window loop paces its frames by it (with vsync on, the
// display may pace them first); headless runs step as fast as they can and ignore it.
class FrameRate {
public:
    static constexpr int kUnlimited = -1;

    static void SetTarget(int framesPerSecond);
    static int Target();
};

}  // namespace engine
