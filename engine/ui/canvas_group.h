#pragma once

#include "engine/ui/layout_input.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a canvas group and all the groups above it make of an element.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades, locks or lets touches through a whole subtree: alpha multiplies down the hierarchy,
// and a group that is not interactable (or does not block raycasts) switches that off for
// everything below it.
class CanvasGroup : public LayoutInput {
public:
    float alpha = 1.0f;
    bool interactable = true;

    template <class V>
    void Reflect(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts_);
    }

    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

    GroupState Apply(GroupState inherited) const;

private:
    bool blocksRaycasts_ = true;
};

// The state every enabled group from the object up to the root gives it.
GroupState InheritedGroupState(const GameObject& object);

}  // namespace engine::ui
