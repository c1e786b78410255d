/*
 * Keeps one record per finger and, each Update, compares the records with the current touches to
 * decide which handlers to call. A finger gets its record on Began, passes through Press, Move and
 * Release, and loses it once its touch has ended or vanished. Press chooses the objects that will
 * hear the up, click and drag events, and the later steps use those stored handles instead of
 * searching again. Hover does the enter and exit calls for all three steps, so pointerEnter also
 * serves as the remembered hit-test result.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/layout_version.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/raycaster.h"

namespace engine::ui {
namespace {

// The object and its ancestors, nearest first.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* at = object; at != nullptr;) {
        chain.push_back(at);
        Transform* parent = at->transform().parent();
        at = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return chain;
}

bool Contains(const std::vector<GameObject*>& chain, const GameObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

bool IsOnClaimingCanvas(GameObject* object) {
    // The claiming canvas may be any ancestor, so a nested canvas inside a claiming one claims as
    // well.
    for (GameObject* at : Chain(object)) {
        const Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->claimsTouches) return true;
    }
    return false;
}

}  // namespace

const PointerEventData* EventSystem::FindPointer(int pointerId) const {
    for (const PointerEventData& pointer : pointers_) {
        if (pointer.pointerId == pointerId) return &pointer;
    }
    return nullptr;
}

void EventSystem::Update() {
    const std::vector<Touch>& touches = world().input().touches();
    // A finger that vanished without a release is treated as canceled.
    for (PointerEventData& pointer : pointers_) {
        const bool stillDown = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == pointer.pointerId;
        });
        // Released before the records are erased, so the handlers still get their up, end-drag and
        // exit calls.
        if (!stillDown) Release(pointer, true);
    }
    std::erase_if(pointers_, [&](const PointerEventData& pointer) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == pointer.pointerId; });
    });

    for (const Touch& touch : touches) {
        auto found = std::find_if(pointers_.begin(), pointers_.end(),
                                  [&](const auto& p) { return p.pointerId == touch.fingerId; });
        if (found == pointers_.end()) {
            if (touch.phase != TouchPhase::Began) continue;  // began while we were not looking
            pointers_.push_back({});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            found = std::prev(pointers_.end());
            found->pointerId = touch.fingerId;
        }
        PointerEventData& pointer = *found;
        // For a new finger this measures from the record's initial position, which is why Began
        // resets delta to zero below.
        pointer.delta = touch.position - pointer.position;
        pointer.position = touch.position;
        switch (touch.phase) {
            case TouchPhase::Began:
                pointer.delta = Vector2(0.0f);
                Press(pointer);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: Move(pointer); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // A last move reported with the release still counts as a move.
                if (pointer.delta != Vector2(0.0f)) Move(pointer);
                Release(pointer, touch.phase == TouchPhase::Canceled);
                break;
        }
    }
    // Ended fingers are dropped only after the loop, so FindPointer still finds them while their
    // last handlers run.
    std::erase_if(pointers_, [&](const PointerEventData& pointer) {
        return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == pointer.pointerId &&
                   (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
        });
    });
}

void EventSystem::OnDisable() {
    for (PointerEventData& pointer : pointers_) Release(pointer, true);
    pointers_.clear();
}

void EventSystem::Hover(PointerEventData& pointer, GameObject* over) {
    // A finger held over the same element (most frames of a drag) enters and leaves nothing.
    if (pointer.pointerEnter.Get() == over) return;
    const std::vector<GameObject*> before = Chain(pointer.pointerEnter.Get());
    const std::vector<GameObject*> after = Chain(over);
    // Stored before any handler runs, so exit and enter handlers already see the new element in
    // the event.
    pointer.pointerEnter = ObjectHandle(over);
    // Ancestors common to both chains hear nothing: going from button A to button B in the same
    // panel exits A and enters B, while the panel stays entered. Exits all come before enters,
    // each nearest first.
    for (GameObject* object : before) {
        if (!Contains(after, object)) Execute(object, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (GameObject* object : after) {
        if (!Contains(before, object)) {
            Execute(object, &PointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

GameObject* EventSystem::HitTest(PointerEventData& pointer) {
    const std::uint64_t version = TouchAreasVersion();
    // Neither the touch areas nor the finger changed since the last look, so the element Hover
    // stored then is still the answer. This holds only because Press and Move pass each HitTest
    // result straight to Hover.
    if (pointer.hitTestedVersion == version && pointer.hitTestedAt == pointer.position) {
        return pointer.pointerEnter.Get();
    }
    // Taken before: what the handlers called on the way change is looked at next frame.
    pointer.hitTestedVersion = version;
    pointer.hitTestedAt = pointer.position;
    return RaycastTopmost(world(), pointer.position);
}

void EventSystem::Press(PointerEventData& pointer) {
    pointer.hitTestedVersion = 0;  // a new press always looks
    GameObject* over = HitTest(pointer);
    // Claimed before any handler is called, so the claim is already in place when they run.
    if (over != nullptr && IsOnClaimingCanvas(over)) world().input().Claim(pointer.pointerId);
    Hover(pointer, over);
    pointer.pressPosition = pointer.position;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    // The nearest object that hears a press wins, even if a nearer one hears only clicks. Without
    // any press handler the nearest click handler is remembered instead, so a click-only element
    // can still be clicked.
    GameObject* pressed = FindHandlerObject<PointerDownHandler>(over);
    if (pressed != nullptr) {
        Execute(pressed, &PointerDownHandler::OnPointerDown, pointer);
    } else {
        pressed = FindHandlerObject<PointerClickHandler>(over);
    }
    pointer.pointerPress = ObjectHandle(pressed);
    // An ancestor that hears begin-drag is preferred to a nearer object that hears only drag.
    GameObject* dragged = FindHandlerObject<BeginDragHandler>(over);
    if (dragged == nullptr) dragged = FindHandlerObject<DragHandler>(over);
    pointer.pointerDrag = ObjectHandle(dragged);
}

void EventSystem::Move(PointerEventData& pointer) {
    Hover(pointer, HitTest(pointer));
    GameObject* dragged = pointer.pointerDrag.Get();
    if (dragged == nullptr) return;
    if (!pointer.dragging) {
        // The distance is taken from the press point, not from the last frame, so slow movement
        // adds up. With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
        // exactly 10 away.
        if (glm::length(pointer.position - pointer.pressPosition) < dragThreshold) return;
        pointer.dragging = true;
        Execute(dragged, &BeginDragHandler::OnBeginDrag, pointer);
        // Read after OnBeginDrag, because that handler may have destroyed the pressed object. When
        // pressed and dragged are the same object, the press stays and can still end in a click.
        GameObject* pressed = pointer.pointerPress.Get();
        if (pressed != nullptr && pressed != dragged) {
            Execute(pressed, &PointerUpHandler::OnPointerUp, pointer);
            pointer.pointerPress = {};
            pointer.eligibleForClick = false;
        }
    }
    // On the frame a drag begins this follows OnBeginDrag at once, and delta holds only that
    // frame's step, not the whole way from the press point. A finger at rest sends no drag.
    if (pointer.delta != Vector2(0.0f)) Execute(dragged, &DragHandler::OnDrag, pointer);
}

void EventSystem::Release(PointerEventData& pointer, bool canceled) {
    // Looks directly instead of through HitTest, so the click decision rests on what lies under
    // the finger now. A canceled touch is over nothing.
    GameObject* over = canceled ? nullptr : RaycastTopmost(world(), pointer.position);
    if (GameObject* pressed = pointer.pointerPress.Get()) {
        Execute(pressed, &PointerUpHandler::OnPointerUp, pointer);
        // The click handler is searched upwards from the release point, so letting go on a label
        // inside a button counts as letting go on the button.
        if (!canceled && pointer.eligibleForClick &&
            FindHandlerObject<PointerClickHandler>(over) == pressed) {
            Execute(pressed, &PointerClickHandler::OnPointerClick, pointer);
        }
    }
    // Only a drag that passed the threshold is ended, which keeps begin and end calls paired.
    if (pointer.dragging) {
        if (GameObject* dragged = pointer.pointerDrag.Get()) {
            Execute(dragged, &EndDragHandler::OnEndDrag, pointer);
        }
    }
    // Once cleared, a second Release of this record finds no press or drag to end.
    pointer.pointerPress = {};
    pointer.pointerDrag = {};
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    Hover(pointer, nullptr);  // the finger has left the glass
}

}  // namespace engine::ui
