/*
 * Folds the groups on an object and its ancestors into one state, starting from the object; since
 * alphas multiply and flags are ANDed, the walking direction does not change the answer.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/layout_version.h"

namespace engine::ui {

GroupState CanvasGroup::Apply(GroupState inherited) const {
    // A disabled group hands the state on untouched, so it neither fades nor blocks.
    if (!enabled()) return inherited;
    return {inherited.alpha * math::Clamp01(alpha), inherited.interactable && interactable,
            inherited.blocksRaycasts && blocksRaycasts_};
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks == blocksRaycasts_) return;
    blocksRaycasts_ = blocks;
    MarkTouchAreasChanged();
}

GroupState InheritedGroupState(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        t->gameObject().ForEachComponent<CanvasGroup>(
            [&](const CanvasGroup& group) { state = group.Apply(state); });
    }
    return state;
}

}  // namespace engine::ui
