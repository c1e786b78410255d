#include "engine/ui/raycaster.h"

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
    bool through = false;
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        through = through || (group.enabled() && !group.blocksRaycasts());
    });
    return through;
}

bool IsTouchTarget(const GameObject& object) {
    bool target = false;
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        target = target || (graphic.raycastTarget() && graphic.isActiveAndEnabled());
    });
    return target;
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
    // A held finger asks this every frame: the list keeps its room from one call to the next
    // (everything runs on the main thread, and a hit test starts no other).
    thread_local std::vector<Canvas*> canvases;
    Canvas::CollectTouchable(world, canvases);
    GameObject* hit = nullptr;
    for (Canvas* canvas : canvases) {
        const RectFrame frame = canvas->screenFrame();
        Visit(canvas->gameObject(), frame, frame.rect, screenPoint, hit);
    }
    return hit;
}

}  // namespace engine::ui
