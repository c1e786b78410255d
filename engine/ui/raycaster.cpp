#include "engine/ui/raycaster.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

bool LetsTouchesThrough(const GameObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled() && !group->blocksRaycasts) return true;
    }
    return false;
}

bool IsTouchTarget(const GameObject& object) {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

bool HasMask(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask != nullptr && mask->enabled();
}

// Walks in drawing order; the last hit is the one on top.
void Visit(GameObject& object, const RectFrame& parentFrame, Rect clip, Vector2 point,
           GameObject*& hit) {
    if (!object.activeSelf() || LetsTouchesThrough(object)) return;
    const RectTransform* element = object.GetComponent<RectTransform>();
    const RectFrame frame = element != nullptr ? element->FrameIn(parentFrame) : parentFrame;
    if (element != nullptr && HasMask(object)) {
        clip = clip.Intersect(frame.rect);
        if (!clip.Contains(point)) return;
    }
    if (element != nullptr && clip.Contains(point) && frame.rect.Contains(point) &&
        IsTouchTarget(object)) {
        hit = &object;
    }
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), frame, clip, point, hit);
    }
}

}  // namespace

GameObject* RaycastTopmost(World& world, Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    GameObject* hit = nullptr;
    for (Canvas* canvas : canvases) {
        const RectFrame frame = canvas->screenFrame();
        Visit(canvas->gameObject(), frame, frame.rect, screenPoint, hit);
    }
    return hit;
}

}  // namespace engine::ui
