#pragma once

#include <cstdint>

namespace engine {

// Game time for the frame being run. The app hands the world the real time that passed; in
// headless runs that is a fixed 1/60 s, so the same input always gives the same frames.
class Time {
public:
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }

    // Scaled seconds since the world started, unscaled seconds, and real seconds.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    void BeginFrame(float realDelta) {
        if (realDelta < 0.0f) realDelta = 0.0f;
        ++frameCount_;
        unscaledDeltaTime_ = realDelta;
        deltaTime_ = realDelta * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += realDelta;
        realtime_ += realDelta;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 1.0f / 50.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
