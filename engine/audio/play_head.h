#pragma once

namespace engine::audio {

// The position in a clip, moved on by game time times the pitch. A looping head wraps at
// the clip's end; any other one stops there and reads as ended.
class PlayHead {
public:
    PlayHead() = default;
    PlayHead(double clipLength, float pitch, bool loop)
        : length_(clipLength), pitch_(pitch), loop_(loop) {}

    void Advance(double seconds);

    double position() const { return position_; }
    bool ended() const { return ended_; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    double length_ = 0.0;
    double position_ = 0.0;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine::audio
