#include "engine/ui/layout_rebuild.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_controller.h"

namespace engine::ui {

namespace {

void LayOutOwn(GameObject& object) {
    object.ForEachComponent<LayoutController>(
        [](LayoutController& controller, Component& component) {
            if (component.enabled()) controller.SetLayout();
        });
}

}  // namespace

void RebuildLayout(GameObject& root) {
    if (!root.activeSelf()) return;
    // Most of a screen's elements lay out nothing: only those that do are walked.
    if (root.MayHaveComponent<LayoutController>()) LayOutOwn(root);
    for (Transform* child : root.transform().children()) RebuildLayout(child->gameObject());
}

}  // namespace engine::ui
