#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine::tween {

namespace detail {
class SequenceNode;
}

// Tweens laid out on one timeline and played as one tween:
//   Sequence s = Sequence::Create();
//   s.Append(fadeIn).Join(grow).AppendInterval(0.25f).Append(pop).AppendCallback(done);
// Only tweens that have not started and are in no other sequence can be added, and only
// while the sequence itself has not started; anything else is refused with a warning. A
// sequence can go inside another one. Endless loops inside a sequence play once.
class Sequence : public Tween {
public:
    Sequence() = default;
    // An empty sequence in the current world; dead when there is no world.
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween appended, joined or inserted last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    // Waits before what is appended next.
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    // Runs callback when the sequence gets this far.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    explicit Sequence(SlotId id) : Tween(id) {}
    // The node while it can still be built; null (with a warning) once it cannot.
    detail::SequenceNode* Editable() const;
    struct Adoption {
        detail::SequenceNode* sequence = nullptr;
        std::unique_ptr<detail::TweenNode> tween;
    };
    // This sequence and the tween taken over by it, when both can be.
    Adoption Take(const Tween& tween) const;
};

}  // namespace engine::tween
