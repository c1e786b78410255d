/*
 * Checks which object takes a touch where UI elements overlap. A table drives it: a case builds
 * its own scene, may apply one change to it, then asks RaycastTopmost for the object at a point
 * and compares the name with the expected one. The changes concern canvas sort order, switched-off
 * objects and images, canvas groups and masks. Because scenes are not shared between cases, a
 * change cannot carry over into the next one.
 */
#include "engine/ui/raycaster.h"

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

// Two overlapping panels on the main canvas ("Back" first, so "Front" is drawn over it), a
// child inside "Back", and an overlay canvas with a small panel.
struct RaycastScene : UiScene {
    RaycastScene() {
        back = &Panel("Back", 0, 0, 600, 600);
        inner = &Panel("Inner", 50, 50, 100, 100, &back->transform());
        // Back spans 0 to 600 on both axes and Front 300 to 900, so (400, 400) lies in both. Popup
        // at 500 to 600 makes (550, 550) a point that all three panels share.
        front = &Panel("Front", 300, 300, 600, 600);
        overlay = &MakeCanvas("Overlay", 5);
        popup = &Panel("Popup", 500, 500, 100, 100, &overlay->transform());
    }

    std::string HitAt(Vector2 point) {
        // A miss comes back as null and is turned into the word "nothing", so hits and misses
        // compare as plain strings.
        GameObject* hit = RaycastTopmost(world, point);
        return hit != nullptr ? hit->name() : "nothing";
    }

    RectTransform* back = nullptr;
    RectTransform* inner = nullptr;
    RectTransform* front = nullptr;
    Canvas* overlay = nullptr;
    RectTransform* popup = nullptr;
};

struct HitCase {
    const char* name;
    // May be null, which leaves the scene as it was built.
    std::function<void(RaycastScene&)> change;
    Vector2 point;
    const char* expected;
};

TEST(RaycastTest, TheTopmostTargetByCanvasOrderThenHierarchyTakesTheTouch) {
    const HitCase cases[] = {
        {"only the back panel there", nullptr, {10, 10}, "Back"},
        {"a child lies over its parent", nullptr, {60, 60}, "Inner"},
        {"later in the hierarchy lies on top", nullptr, {400, 400}, "Front"},
        {"a higher canvas lies on top", nullptr, {550, 550}, "Popup"},
        {"outside everything", nullptr, {1000, 1800}, "nothing"},
        {"a lower sort order puts the overlay below",
         [](RaycastScene& t) { t.overlay->SetSortOrder(-1); },
         {550, 550},
         "Front"},
        {"an equal sort order keeps the later canvas on top",
         [](RaycastScene& t) { t.overlay->SetSortOrder(0); },
         {550, 550},
         "Popup"},
        {"an inactive panel is not hit",
         [](RaycastScene& t) { t.front->gameObject().SetActive(false); },
         {400, 400},
         "Back"},
        {"a disabled image is not hit",
         [](RaycastScene& t) { t.front->GetComponent<Image>()->SetEnabled(false); },
         {400, 400},
         "Back"},
        {"an image that is no raycast target is not hit",
         [](RaycastScene& t) { t.front->GetComponent<Image>()->SetRaycastTarget(false); },
         {400, 400},
         "Back"},
        {"a group that lets touches through passes them to what lies below",
         [](RaycastScene& t) {
             t.front->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         {400, 400},
         "Back"},
        {"so does a group above it, for its whole subtree",
         [](RaycastScene& t) {
             // The group sits on Back but also covers its child Inner. Only those two lie at (60,
             // 60), so the touch finds nothing at all.
             t.back->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         {60, 60},
         "nothing"},
        {"a group that is only not interactable still stops the touch",
         [](RaycastScene& t) {
             t.front->gameObject().AddComponent<CanvasGroup>().interactable = false;
         },
         {400, 400},
         "Front"},
        {"a mask clips its children",
         [](RaycastScene& t) {
             t.back->gameObject().AddComponent<RectMask>();
             // Inner now spans 550 to 650 in x while Back ends at 600. The point at x = 620 is
             // therefore inside Inner but outside the mask.
             t.inner->SetAnchoredPosition({550, 50});  // half outside Back
         },
         {620, 60},
         "nothing"},
        {"inside the mask the child is hit",
         [](RaycastScene& t) {
             t.back->gameObject().AddComponent<RectMask>();
             // The same layout as in the case before, but x = 580 lies within both Inner and the
             // mask, which shows that the mask cuts off only the part outside it.
             t.inner->SetAnchoredPosition({550, 50});
         },
         {580, 60},
         "Inner"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastScene fresh;
        // Calling an empty std::function throws, so the cases without a change must skip the call.
        if (c.change) c.change(fresh);
        EXPECT_EQ(fresh.HitAt(c.point), c.expected);
    }
}

}  // namespace
}  // namespace engine::ui
