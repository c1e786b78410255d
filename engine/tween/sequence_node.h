#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine::tween::detail {

// Tweens and callbacks laid out on one timeline. The sequence owns what it holds and plays
// it: forwards in insertion order, backwards (yoyo) in reverse order, so that of two tweens
// of the same value the later one wins going forwards and the earlier one going back.
class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    void Insert(double at, std::unique_ptr<TweenNode> tween);
    void Append(std::unique_ptr<TweenNode> tween) { Insert(duration(), std::move(tween)); }
    // At the start of the tween appended, joined or inserted last.
    void Join(std::unique_ptr<TweenNode> tween) { Insert(lastStart_, std::move(tween)); }
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);

    void Rewind() override;
    void Die(bool notify) override;
    void ForgetIds(SlotTable<TweenNode>& table) override;
    int KillNestedOf(const TweenTarget& target, bool complete) override;

protected:
    void Apply(double eased, int loop) override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::unique_ptr<TweenNode> tween;  // or else a callback
        Callback callback;
    };

    void Move(double from, double to);
    void MoveItem(Item& item, double from, double to);
    void RewindItems();

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double playhead_ = -1.0;  // before the start: what stands at 0 is still to come
    int appliedLoop_ = -1;
};

}  // namespace engine::tween::detail
