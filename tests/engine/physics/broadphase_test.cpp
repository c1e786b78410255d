#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/trigger_listener.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// Counts the trigger calls its object hears.
class TouchCount final : public Component, public TriggerListener {
public:
    explicit TouchCount(int& entered) : entered_(entered) {}
    void OnTriggerEnter(Collider&) override { ++entered_; }
    void OnTriggerExit(Collider&) override {}

private:
    int& entered_;
};

// A level quit while everything in it is busy: bodies resting on the floor and on each other,
// a jointed pair, a runner inside pick-ups and many more pick-ups along the road, so the
// physics holds pairs, contacts, constraints and both of its trees as it goes. Run with the
// address sanitizer, this catches a teardown that frees something twice or reads it after.
TEST(BroadphaseTest, ALevelQuitWhileBodiesTouchAndTriggersOverlapLetsGoOfEverything) {
    int entered = 0;
    auto level = std::make_unique<World>();
    level->EnsureSystem<PhysicsWorld>();
    GameObject& floor = level->CreateObject("floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<BoxCollider>().SetSize({8.0f, 1.0f, 400.0f});
    std::vector<Rigidbody*> stack;
    for (int i = 0; i < 3; ++i) {
        GameObject& crate = level->CreateObject("crate " + std::to_string(i));
        crate.transform().SetPosition({2.0f, 0.5f + static_cast<float>(i), 0.0f});
        crate.AddComponent<BoxCollider>();
        stack.push_back(&crate.AddComponent<Rigidbody>());
    }
    stack[2]->gameObject().AddComponent<HingeJoint>().SetConnectedBody(stack[1]);
    for (int i = 0; i < 300; ++i) {
        GameObject& pickUp = level->CreateObject("pick-up");
        pickUp.transform().SetPosition(
            {static_cast<float>(i % 3) - 1.0f, 0.5f, 0.5f * static_cast<float>(i / 3)});
        auto& box = pickUp.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
    }
    GameObject& runner = level->CreateObject("runner");
    runner.transform().SetPosition({0.0f, 1.0f, 0.0f});
    runner.AddComponent<CapsuleCollider>();
    runner.AddComponent<Rigidbody>().SetIsKinematic(true);
    runner.AddComponent<TouchCount>(entered);
    for (int i = 0; i < 10; ++i) level->Step(kStep);
    ASSERT_GT(entered, 0);
    EXPECT_LT(math::Magnitude(stack[0]->velocity()), 0.5f);  // resting, not yet asleep
    runner.GetComponent<TouchCount>()->SetEnabled(false);
    level.reset();
}

}  // namespace
}  // namespace engine::testing
