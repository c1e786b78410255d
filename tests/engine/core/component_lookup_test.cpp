/*
 * Asks objects and the world for components by type, by base type and by interface while
 * components come and go. A destroyed component drops out of the answers at once but stays on its
 * object until the frame ends, and the tests look at both moments. Single lookups, lists and
 * visits are compared with each other, so they have to agree on content and order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/core/probe.h"

namespace engine::testing {
namespace {

struct Shape : Component {};
struct Square final : Shape {};
struct Circle final : Shape {};
// A second base at an offset: the lookup must hand back the interface, not the component.
struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 0;
};
// Derives from Shape and not from Square, so a lookup for Square must not find it.
struct ClickableSquare final : Shape, Clickable {};

using ComponentLookupTest = WorldTest;

// An object is asked for the same types again and again while its components change between
// the questions; each answer must be what a fresh search would give.
TEST_F(ComponentLookupTest, AnswersFollowComponentsAddedAndDestroyedBetweenQuestions) {
    GameObject& object = Object("object");
    // One change and the answers expected right after it. Steps build on each other, so their
    // order matters. The changes are plain function pointers, which lambdas convert to only
    // without captures; that is why the world and object are passed in.
    struct Step {
        const char* name;
        void (*change)(World& world, GameObject& object);
        bool square;
        int shapes;
        bool clickable;
    };
    // Each destruction is checked twice, before and after the frame ends, and the answers must be
    // the same. With a circle and a square there are 2 shapes; destroying the circle makes it 1 at
    // once, and the step that really removes it leaves it at 1. Later the plain square goes while
    // the clickable one stays: no Square is found, but 1 shape and the interface still are.
    const Step steps[] = {
        {"empty", [](World&, GameObject&) {}, false, 0, false},
        {"a circle added", [](World&, GameObject& o) { o.AddComponent<Circle>(); }, false, 1,
         false},
        {"a square added", [](World&, GameObject& o) { o.AddComponent<Square>(); }, true, 2, false},
        {"the circle being destroyed",
         [](World& w, GameObject& o) { w.Destroy(*o.GetComponent<Circle>()); }, true, 1, false},
        {"the frame ends", [](World& w, GameObject&) { w.Step(0.02f); }, true, 1, false},
        {"a clickable square added",
         [](World&, GameObject& o) { o.AddComponent<ClickableSquare>(); }, true, 2, true},
        {"the first square being destroyed",
         [](World& w, GameObject& o) { w.Destroy(*o.GetComponent<Square>()); }, false, 1, true},
        {"the frame ends again", [](World& w, GameObject&) { w.Step(0.02f); }, false, 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(world, object);
        EXPECT_EQ(object.GetComponent<Square>() != nullptr, step.square);
        EXPECT_EQ(static_cast<int>(object.GetComponents<Shape>().size()), step.shapes);
        EXPECT_EQ(object.GetComponent<Shape>() != nullptr, step.shapes > 0);
        Clickable* clickable = object.GetComponent<Clickable>();
        ASSERT_EQ(clickable != nullptr, step.clickable);
        if (clickable != nullptr) {
            // The cast moves the pointer to the Clickable part inside the component, so the two
            // are equal only if the lookup applied the same offset.
            EXPECT_EQ(clickable, static_cast<Clickable*>(object.GetComponent<ClickableSquare>()));
            clickable->clicks = 1;  // lands inside the component, not at its start
            EXPECT_EQ(object.GetComponent<ClickableSquare>()->clicks, 1);
        }
    }
}

TEST_F(ComponentLookupTest, TheSecondOfATypeIsFoundWhileTheFirstIsBeingDestroyed) {
    GameObject& object = Object("object");
    Circle& first = object.AddComponent<Circle>();
    Circle& second = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Circle>(), &first);
    // Unlike GetComponent, this also counts components that are being destroyed, so it can be true
    // while GetComponent returns null.
    EXPECT_TRUE(object.MayHaveComponent<Circle>());
    world.Destroy(first);
    EXPECT_EQ(object.GetComponent<Circle>(), &second);
    EXPECT_EQ(object.GetComponents<Circle>(), std::vector<Circle*>{&second});
    world.Destroy(second);
    EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
    // Until the frame ends they are still there, only going.
    EXPECT_TRUE(object.MayHaveComponent<Circle>());
    world.Step(0.02f);
    EXPECT_FALSE(object.MayHaveComponent<Circle>());
}

TEST_F(ComponentLookupTest, VisitingByTypeSeesTheLiveComponentsInOrderAsTheTypeAsked) {
    GameObject& object = Object("object");
    Square& square = object.AddComponent<Square>();
    Circle& going = object.AddComponent<Circle>();
    ClickableSquare& clickable = object.AddComponent<ClickableSquare>();
    // The circle sits between the other two and no frame follows, so the visit has to skip a
    // component that is still on the object.
    world.Destroy(going);

    std::vector<Shape*> shapes;
    object.ForEachComponent<Shape>([&](Shape& shape) { shapes.push_back(&shape); });
    EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &clickable}));

    // An interface comes with the component it is part of.
    int visits = 0;
    // A visitor with two parameters gets the interface and also the component that carries it;
    // both must point into the same object.
    object.ForEachComponent<Clickable>([&](Clickable& asked, Component& component) {
        ++visits;
        EXPECT_EQ(&asked, static_cast<Clickable*>(&clickable));
        EXPECT_EQ(&component, static_cast<Component*>(&clickable));
    });
    EXPECT_EQ(visits, 1);
}

TEST_F(ComponentLookupTest, AVisitThatAddsComponentsSeesOnlyThoseThereWhenItBegan) {
    GameObject& object = Object("object");
    object.AddComponent<Square>();
    object.AddComponent<Circle>();
    int visits = 0;
    // Each visit adds a circle that is itself a Shape, so a visit that followed the growing list
    // would never end. The two original components give 2 visits and 2 + 2 = 4 shapes afterwards.
    object.ForEachComponent<Shape>([&](Shape&) {
        ++visits;
        object.AddComponent<Circle>();
        EXPECT_NE(object.GetComponent<Circle>(), nullptr);  // asks anew while visiting
    });
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(object.GetComponents<Shape>().size(), 4u);
}

TEST_F(ComponentLookupTest, VisitingTheWorldByTypeMeetsWhatFindingByTypeLists) {
    Object("a").AddComponent<Square>();
    GameObject& hidden = Object("hidden");
    hidden.AddComponent<Circle>();
    // The object is switched off after its circle is added, so the circle counts only when
    // inactive objects are included: 3 shapes against 2.
    hidden.SetActive(false);
    Object("b").AddComponent<ClickableSquare>();
    for (const bool includeInactive : {false, true}) {
        SCOPED_TRACE(includeInactive ? "inactive included" : "active only");
        std::vector<Shape*> visited;
        world.ForEachObjectOfType<Shape>([&](Shape& shape) { visited.push_back(&shape); },
                                         includeInactive);
        // Comparing the vectors checks the order as well as the content.
        EXPECT_EQ(visited, world.FindObjectsOfType<Shape>(includeInactive));
        EXPECT_EQ(visited.size(), includeInactive ? 3u : 2u);
    }
}

// The world is asked for a type between additions and removals anywhere in it; each answer
// lists what a fresh search would, in the order the components were added.
TEST_F(ComponentLookupTest, WorldAnswersFollowComponentsAddedAndRemovedBetweenQuestions) {
    // The expected answer, kept by hand in the order of adding and changed alongside the world.
    std::vector<Shape*> added;
    const auto shapes = [&] { return world.FindObjectsOfType<Shape>(); };
    added.push_back(&Object("first").AddComponent<Square>());
    EXPECT_EQ(shapes(), added);
    added.push_back(&Object("second").AddComponent<Circle>());
    added.push_back(&Object("third").AddComponent<ClickableSquare>());
    EXPECT_EQ(shapes(), added);
    EXPECT_EQ(world.FindObjectOfType<Circle>(), added[1]);

    // The whole object is destroyed here, not just its component, and the frame is stepped so that
    // it is gone before the next question.
    world.Destroy(added[1]->gameObject());
    Step();
    added.erase(added.begin() + 1);
    EXPECT_EQ(shapes(), added);
    EXPECT_EQ(world.FindObjectOfType<Circle>(), nullptr);

    // The previous question for a Circle found none; that answer must not outlive this addition.
    added.push_back(&Object("fourth").AddComponent<Circle>());
    EXPECT_EQ(shapes(), added);
    EXPECT_EQ(world.FindObjectOfType<Circle>(), added.back());
}

}  // namespace
}  // namespace engine::testing
