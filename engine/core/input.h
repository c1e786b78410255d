#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Touches as the game reads them for the current frame. Whoever drives the game (the window's
// mouse, the headless bot, a test) injects presses, moves and releases; they take effect at the
// start of the next frame, so a person and the bot look exactly the same to the game.
// Positions are in screen pixels with the origin at the bottom left.
class Input {
public:
    void Press(Vector2 position, int fingerId = 0);
    void Move(Vector2 position, int fingerId = 0);
    void Release(int fingerId = 0);
    void Cancel(int fingerId = 0);
    void SetButton(const std::string& name, bool down);
    // The finger pressed something laid over the game (a tools panel) and belongs to it until
    // it lifts: the game's own readers of the touches leave it alone.
    void Claim(int fingerId);
    void SetScreenSize(Vector2 size) { screenSize_ = size; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool IsClaimed(int fingerId) const { return claimed_.contains(fingerId); }

    // The first finger seen as the mouse's left button.
    bool GetMouseButton() const;
    bool GetMouseButtonDown() const;
    bool GetMouseButtonUp() const;
    Vector2 mousePosition() const { return mousePosition_; }

    bool GetButton(const std::string& name) const { return buttons_.contains(name); }
    bool GetButtonDown(const std::string& name) const { return buttonsDown_.contains(name); }

    Vector2 screenSize() const { return screenSize_; }

    // Applies what was injected since the last frame.
    void BeginFrame();

private:
    struct Pending {
        enum class Kind { Press, Move, Release, Cancel } kind;
        int fingerId;
        Vector2 position;
    };
    Touch* FindTouch(int fingerId);

    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    std::set<int> claimed_;
    std::set<std::string> buttons_, buttonsDown_, pendingButtonsDown_, pendingButtonsUp_;
    Vector2 mousePosition_{0.0f};
    Vector2 screenSize_{1080.0f, 1920.0f};
};

}  // namespace engine
