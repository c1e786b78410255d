/*
 * Plays a timeline of owned tweens and callbacks as a single tween. Apply turns eased progress
 * into a position in seconds, and Move hands the stretch from the old playhead to the new one to
 * the items it touches. Nested tweens get their time from GoTo, and killing, rewinding and
 * forgetting ids are passed down to them.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <utility>

namespace engine::tween::detail {

SequenceNode::SequenceNode() : TweenNode(0.0) {
    // A sequence keeps the timing its tweens were given unless asked otherwise.
    settings.ease = Ease::Linear;
}

// A tween may overlap others or leave a gap. In a sequence 1 s long, a tween of 2 s inserted at
// 0.5 makes it 2.5 s. The length is read once, and before the move empties the pointer, as braces
// evaluate left to right.
void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> tween) {
    at = std::max(at, 0.0);
    tween->MarkNested();
    Item item{at, tween->FullLength(), std::move(tween), {}};
    SetDuration(std::max(duration(), at + item.length));
    lastStart_ = at;
    items_.push_back(std::move(item));
}

void SequenceNode::AppendInterval(double seconds) {
    SetDuration(duration() + std::max(seconds, 0.0));
}

void SequenceNode::PrependInterval(double seconds) {
    seconds = std::max(seconds, 0.0);
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    SetDuration(duration() + seconds);
}

// lastStart_ stays as it is, so a Join after this still lines up with the last tween, not the
// callback.
void SequenceNode::AppendCallback(Callback callback) {
    items_.push_back({duration(), 0.0, nullptr, std::move(callback)});
}

void SequenceNode::Apply(double eased, int loop) {
    double from = playhead_;
    if (loop != appliedLoop_) {
        // A restarted loop plays its content again from the start; a yoyo loop turns round
        // where the last one ended.
        if (settings.loopType != LoopType::Yoyo && loop > appliedLoop_) {
            if (appliedLoop_ >= 0) RewindItems();
            // Before 0 rather than at it, so a callback standing at 0 is crossed again in the new
            // loop.
            from = -1.0;
        }
        appliedLoop_ = loop;
    }
    const double to = eased * duration();
    Move(from, to);
    playhead_ = to;
}

void SequenceNode::Move(double from, double to) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && !isKilled(); ++i) MoveItem(items_[i], from, to);
    } else {
        // The killed check runs before each item because a callback may kill this sequence midway.
        for (size_t i = items_.size(); i-- > 0 && !isKilled();) MoveItem(items_[i], from, to);
    }
}

void SequenceNode::MoveItem(Item& item, double from, double to) {
    const double end = item.start + item.length;
    const bool forward = to >= from;
    // The two ends are tested differently so a callback of zero length runs once per crossing. For
    // one at 2, a move from 1.9 to 2.0 runs it, and the next from 2.0 to 2.1 does not, as from <
    // end fails.
    const bool touched = forward ? from < end && to >= item.start
                                 : from > item.start && (to < end || to <= item.start);
    if (!touched) return;
    if (item.tween) {
        item.tween->GoTo(to - item.start, forward);
    } else if (item.callback) {
        // Called through a copy, so the function stays alive for the whole call whatever happens
        // to the item.
        const Callback call = item.callback;
        call();
    }
}

// Last to first, so where two tweens share a value the earlier one has the last word.
void SequenceNode::RewindItems() {
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i].tween) items_[i].tween->Rewind();
    }
}

void SequenceNode::Rewind() {
    if (isKilled()) return;
    RewindItems();
    playhead_ = -1.0;
    appliedLoop_ = -1;
    ResetPlayhead();
}

void SequenceNode::Die(bool notify) {
    if (isKilled()) return;
    TweenNode::Die(notify);
    for (Item& item : items_) {
        if (item.tween) item.tween->Die(notify);
    }
}

void SequenceNode::ForgetIds(SlotTable<TweenNode>& table) {
    TweenNode::ForgetIds(table);
    for (Item& item : items_) {
        if (item.tween) item.tween->ForgetIds(table);
    }
}

// A matching tween is ended whole and counted once; the search goes deeper only into those that do
// not match. Ended tweens stay in items_, so the timeline keeps its length.
int SequenceNode::KillNestedOf(const TweenTarget& target, bool complete) {
    int killed = 0;
    for (Item& item : items_) {
        TweenNode* tween = item.tween.get();
        if (tween == nullptr || tween->isKilled()) continue;
        if (tween->settings.target == target) {
            if (complete) {
                tween->Complete();
            } else {
                tween->Die(true);
            }
            ++killed;
        } else {
            killed += tween->KillNestedOf(target, complete);
        }
    }
    return killed;
}

}  // namespace engine::tween::detail
