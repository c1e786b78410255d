#include "engine/ui/layout_rebuild.h"

#include "engine/core/component.h"
#include "engine/ui/layout_controller.h"

namespace engine::ui {

void RebuildLayout(GameObject& root) {
    if (!root.activeSelf()) return;
    for (const auto& component : root.components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller != nullptr && component->enabled() && !component->isDestroying()) {
            controller->SetLayout();
        }
    }
    for (Transform* child : root.transform().children()) RebuildLayout(child->gameObject());
}

}  // namespace engine::ui
