/*
 * Drives a button with a simulated pointer and checks its clicks, its state and its tint. The
 * scene places one button, subscribes a counter to its click event and runs a frame before a test
 * begins. Tests then press, move or release the pointer and let frames pass, since the input is
 * handled as the world steps, and finally read the counter or the button's state. The same scene
 * serves as the fixture and as a local object where a test needs a new one per case.
 */
#include "engine/ui/button.h"

#include <functional>

#include "engine/core/connection.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

struct ClickCounter {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

struct ButtonScene : UiScene {
    ButtonScene() {
        // The button covers x from 100 to 300 and y from 100 to 200, so its centre is (200, 150).
        // The points used in the tests follow from this.
        RectTransform& element = Panel("Play", 100, 100, 200, 100);
        button = &element.gameObject().AddComponent<Button>();
        clickConnection = button->onClick.Subscribe<&ClickCounter::OnClick>(&counter);
        Frame();
    }

    Pointer pointer{world};
    Button* button = nullptr;
    ClickCounter counter;
    // Declared after the counter and therefore destroyed before it, so the subscription does not
    // outlive the object it calls.
    Connection clickConnection;
};

class ButtonTest : public ::testing::Test, public ButtonScene {};

struct Gesture {
    const char* name;
    Vector2 press, release;
    int clicks;
};

// The button's right edge is not part of it: x = 300 already misses, while 290 still hits. Both
// ends of the gesture have to be inside for a click.
TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedInside) {
    const Gesture gestures[] = {
        {"tap in the middle", {200, 150}, {200, 150}, 1},
        {"slide within the button", {110, 110}, {290, 190}, 1},
        {"press inside, release outside", {200, 150}, {400, 150}, 0},
        {"press outside, release inside", {400, 150}, {200, 150}, 0},
        {"on the right edge is outside", {300, 150}, {300, 150}, 0},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        counter.clicks = 0;
        pointer.PressAt(g.press);
        // Press, move and release each get a frame of their own, so the button meets them as
        // separate steps.
        Frame();
        pointer.MoveTo(g.release);
        Frame();
        pointer.Release();
        Frame();
        EXPECT_EQ(counter.clicks, g.clicks);
    }
}

TEST_F(ButtonTest, TintFollowsNormalPressedAndDisabledStates) {
    const Image& image = *button->GetComponent<Image>();
    EXPECT_EQ(image.tint(), button->colors.normalColor);
    pointer.PressAt({200, 150});
    Frame();
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    EXPECT_EQ(image.tint(), button->colors.pressedColor);
    pointer.MoveTo({500, 150});
    Frame();
    // Dragging off the button returns it to normal even though the pointer is still down.
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    pointer.Release();
    Frame();
    button->SetInteractable(false);
    // No frame runs in between: the tint has to change within SetInteractable itself.
    EXPECT_EQ(image.tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, NoClickWhileNotInteractableByItselfOrByAGroupAbove) {
    button->SetInteractable(false);
    pointer.ClickAt({200, 150});
    Frames(2);
    EXPECT_EQ(counter.clicks, 0);

    button->SetInteractable(true);
    CanvasGroup& group = canvas->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    // The group's flag is on the canvas, not on the button, and the button's state is read after a
    // frame has passed.
    Frame();
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    pointer.ClickAt({200, 150});
    Frames(2);
    EXPECT_EQ(counter.clicks, 0);

    group.interactable = true;
    pointer.ClickAt({200, 150});
    Frames(2);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ButtonTest, APressOnTheLabelClicksTheButtonBeneathIt) {
    // Placed relative to the button, the label covers 120 to 170 on both axes, so the press at
    // (130, 130) lands on it and has to reach the button through its parent.
    Panel("Label", 20, 20, 50, 50, &button->transform());
    pointer.ClickAt({130, 130});
    Frames(2);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ButtonTest, ThePointerClicksANamedButtonAtItsCentre) {
    ASSERT_TRUE(pointer.Click("Play"));
    Frames(2);
    EXPECT_EQ(counter.clicks, 1);
    Result<Vector2> centre = pointer.FindClickPoint("Play");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre.value(), Vector2(200, 150));
}

TEST_F(ButtonTest, ThePointerRefusesButtonsThatAPersonCouldNotPress) {
    struct Refusal {
        const char* name;
        // Takes the scene as an argument because it is applied to a scene built later; it is empty
        // where nothing needs changing.
        std::function<void(ButtonScene&)> change;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"unknown", nullptr, "no active button"},
        {"Play", [](ButtonScene& t) { t.button->gameObject().SetActive(false); },
         "no active button"},
        {"Play", [](ButtonScene& t) { t.button->SetInteractable(false); }, "not interactable"},
        {"Play", [](ButtonScene& t) { t.Panel("Curtain", 0, 0, 1080, 1920); },
         "covered: a press at its centre reaches 'Curtain'"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.reason);
        // A scene for each refusal, as the changes would otherwise pile up and an earlier reason
        // could hide a later one.
        ButtonScene fresh;
        if (r.change) r.change(fresh);
        // Click comes straight after the change with no frame between, so it has to judge the
        // current state of the scene.
        Result<void> clicked = fresh.pointer.Click(r.name);
        ASSERT_FALSE(clicked);
        EXPECT_NE(clicked.error().find(r.reason), std::string::npos) << clicked.error();
        // Gives a click that was sent despite the refusal the time to arrive and be counted.
        fresh.Frames(2);
        EXPECT_EQ(fresh.counter.clicks, 0);
    }
}

}  // namespace
}  // namespace engine::ui
