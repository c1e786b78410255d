/*
 * Checks that the object under a motionless finger is kept up to date when the scene changes
 * beneath it. A case presses at a fixed point, lets frames pass until the cover is the entered
 * object, applies one change, runs one more frame and reads the entered object again. The finger
 * itself never moves, so a different answer can only come from the change to the scene.
 */
#include <functional>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// A finger held at (700, 700) over a cover; a button beside it, away from the finger.
struct StillFingerScene : UiScene {
    StillFingerScene() {
        cover = &Panel("Cover", 600, 600, 200, 200);
        button = &Panel("Button", 100, 100, 200, 200);
        other = &MakeCanvas("Other", 0);
    }

    // Reads the result from the event system's own data for pointer 0 instead of casting a ray. A
    // missing pointer gets its own answer, so it cannot pass for a finger over nothing.
    std::string Over() {
        const EventSystem* events = world.FindObjectOfType<EventSystem>();
        const PointerEventData* finger = events->FindPointer(0);
        if (finger == nullptr) return "no finger";
        const GameObject* over = finger->pointerEnter.Get();
        return over != nullptr ? over->name() : "nothing";
    }

    RectTransform* cover = nullptr;
    RectTransform* button = nullptr;
    Canvas* other = nullptr;
};

struct StillFingerCase {
    const char* name;
    std::function<void(StillFingerScene&)> change;
    const char* expected;
};

TEST(StillFingerTest, AFingerHeldStillFollowsWhatChangesUnderIt) {
    const StillFingerCase cases[] = {
        {"nothing changed", [](StillFingerScene&) {}, "Cover"},
        {"the cover hidden", [](StillFingerScene& s) { s.cover->gameObject().SetActive(false); },
         "nothing"},
        {"the button moved under the finger, over the cover",
         [](StillFingerScene& s) {
             s.button->transform().SetParent(&s.cover->transform(), false);
             // This frame lets the new parent take effect first, so the move below is the only
             // change that the final frame has to notice.
             s.Frame();
             // Relative to the cover's corner at (600, 600), the button now spans 650 to 850 on
             // both axes and so contains the finger.
             s.button->SetAnchoredPosition({50, 50});
         },
         "Button"},
        {"the cover moved away",
         [](StillFingerScene& s) {
             s.cover->SetAnchoredPosition({0, 0});
         },
         "nothing"},
        {"the button grown under the finger",
         [](StillFingerScene& s) {
             s.cover->gameObject().SetActive(false);
             s.button->transform().SetParent(&s.other->transform(), false);
             s.Frame();
             // The button's corner stays at (100, 100) and its side grows from 200 to 800, so it
             // reaches 900 and covers (700, 700).
             s.button->SetLocalScale(Vector3(4.0f));
         },
         "Button"},
        {"the cover no longer a touch target",
         [](StillFingerScene& s) { s.cover->GetComponent<Image>()->SetRaycastTarget(false); },
         "nothing"},
        {"a canvas above raised over the cover's",
         [](StillFingerScene& s) {
             s.Panel("Popup", 650, 650, 100, 100, &s.other->transform());
             // The popup starts below the cover's canvas. After a frame in that state, raising the
             // sort order is what brings it under the finger.
             s.other->SetSortOrder(-1);
             s.Frame();
             s.other->SetSortOrder(1);
         },
         "Popup"},
        {"the cover letting touches through",
         [](StillFingerScene& s) {
             // The group is added and given a frame beforehand, so that the case tests a changed
             // setting and not the arrival of a new component.
             s.cover->gameObject().AddComponent<CanvasGroup>();
             s.Frame();
             s.cover->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "nothing"},
    };
    for (const StillFingerCase& c : cases) {
        SCOPED_TRACE(c.name);
        StillFingerScene scene;
        Pointer finger(scene.world);
        finger.PressAt({700, 700});
        scene.Frames(3);
        // A precondition: unless the finger has entered the cover first, the check after the
        // change would prove nothing.
        ASSERT_EQ(scene.Over(), "Cover");
        c.change(scene);
        scene.Frame();
        EXPECT_EQ(scene.Over(), c.expected);
    }
}

}  // namespace
}  // namespace engine::ui
