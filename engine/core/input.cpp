/*
 * Turns injected touches and named buttons into a snapshot the game can poll for a whole frame.
 * The injecting calls only queue; BeginFrame replays the queue in order over the touches carried
 * from the previous frame, then updates the mouse position and the button sets. Claim is the
 * exception: it acts at once on a touch already in the snapshot.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {

void Input::Press(Vector2 position, int fingerId) {
    pending_.push_back({Pending::Kind::Press, fingerId, position});
}
void Input::Move(Vector2 position, int fingerId) {
    pending_.push_back({Pending::Kind::Move, fingerId, position});
}
void Input::Release(int fingerId) {
    pending_.push_back({Pending::Kind::Release, fingerId, {}});
}
void Input::Cancel(int fingerId) {
    pending_.push_back({Pending::Kind::Cancel, fingerId, {}});
}

void Input::SetButton(const std::string& name, bool down) {
    if (down) {
        pendingButtonsDown_.insert(name);
    } else {
        pendingButtonsUp_.insert(name);
    }
}

void Input::Claim(int fingerId) {
    // A finger whose press is still queued has no touch yet, so claiming it does nothing until
    // BeginFrame has shown the press.
    if (FindTouch(fingerId) != nullptr) claimed_.insert(fingerId);
}

Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // Points into touches_, so adding or erasing a touch can invalidate it; BeginFrame looks the
    // finger up again for each event.
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest hold still until told otherwise.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Runs after the ended touches are erased, so a claim goes with its touch and the next press
    // of that finger starts unclaimed.
    std::erase_if(claimed_, [this](int fingerId) { return FindTouch(fingerId) == nullptr; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    // What waits for the next frame stays at the front of the list, which keeps its room: the
    // bot moves its finger every frame.
    size_t later = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending p = pending_[i];
        Touch* touch = FindTouch(p.fingerId);
        switch (p.kind) {
            case Pending::Kind::Press:
                // A press for a finger that already has a touch is dropped, which keeps finger ids
                // unique in touches_.
                if (touch == nullptr) {
                    touches_.push_back({p.fingerId, p.position, Vector2(0.0f), TouchPhase::Began});
                }
                break;
            case Pending::Kind::Move:
                if (touch != nullptr) {
                    // Several moves in one frame add up: from x 10, moves to 14 and 20 give a
                    // delta of 4 + 6 = 10.
                    touch->deltaPosition += p.position - touch->position;
                    touch->position = p.position;
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                }
                break;
            case Pending::Kind::Release:
            case Pending::Kind::Cancel:
                // A tap pressed and released between two frames still shows its press first.
                if (touch != nullptr && touch->phase == TouchPhase::Began) {
                    // Overwriting the list while reading it works because later never exceeds i.
                    // The next BeginFrame turns Began into Stationary, so the kept release then
                    // ends the touch.
                    pending_[later++] = p;
                } else if (touch != nullptr) {
                    touch->phase =
                        p.kind == Pending::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
    }
    pending_.resize(later);
    // With no touches left, the last position stays readable.
    if (!touches_.empty()) mousePosition_ = touches_.front().position;

    buttonsDown_ = pendingButtonsDown_;
    for (const auto& name : pendingButtonsDown_) buttons_.insert(name);
    for (const auto& name : pendingButtonsUp_) buttons_.erase(name);
    pendingButtonsDown_.clear();
    pendingButtonsUp_.clear();
}

bool Input::GetMouseButton() const {
    return !touches_.empty();
}
bool Input::GetMouseButtonDown() const {
    return !touches_.empty() && touches_.front().phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp() const {
    return !touches_.empty() && (touches_.front().phase == TouchPhase::Ended ||
                                 touches_.front().phase == TouchPhase::Canceled);
}

}  // namespace engine
