/*
 * Lets game code build a sequence through a handle. Each building call first asks Editable for the
 * live node, and those that add a tween go through Take, which moves the tween's node out of the
 * world's TweenManager and into the sequence. Calls that are refused change nothing and still
 * return the handle, so a chain carries on.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {

Sequence Sequence::Create() {
    TweenManager* manager = CurrentWorldTweens();
    if (manager == nullptr) return {};
    return Sequence(manager->Add(std::make_unique<detail::SequenceNode>()));
}

detail::SequenceNode* Sequence::Editable() const {
    auto* sequence = dynamic_cast<detail::SequenceNode*>(Node());
    if (sequence == nullptr) return nullptr;  // dead: calls on a dead handle do nothing
    if (sequence->isStarted() || sequence->isNested()) {
        Log::Warning("Sequence: a sequence that has started or is inside another is not changed");
        return nullptr;
    }
    return sequence;
}

// The sequence is checked before Adopt is called, so a sequence that cannot change leaves the
// tween with its manager. Both fields are set together or not at all, which is why callers test
// only the tween.
Sequence::Adoption Sequence::Take(const Tween& tween) const {
    detail::SequenceNode* sequence = Editable();
    if (sequence == nullptr) return {};
    std::unique_ptr<detail::TweenNode> node = CurrentWorldTweens()->Adopt(tween.id(), *sequence);
    if (node == nullptr) return {};
    return {sequence, std::move(node)};
}

Sequence& Sequence::Append(const Tween& tween) {
    if (Adoption adoption = Take(tween); adoption.tween) {
        adoption.sequence->Append(std::move(adoption.tween));
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (Adoption adoption = Take(tween); adoption.tween) {
        adoption.sequence->Join(std::move(adoption.tween));
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (Adoption adoption = Take(tween); adoption.tween) {
        adoption.sequence->Insert(seconds, std::move(adoption.tween));
    }
    return *this;
}

// Nothing changes owner here, so Editable is enough and Take is not needed.
Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceNode* sequence = Editable()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::SequenceNode* sequence = Editable()) sequence->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceNode* sequence = Editable()) sequence->AppendCallback(std::move(callback));
    return *this;
}

}  // namespace engine::tween
