/*
 * Drives a complete animator by hand in steps of 1/60 s and checks what comes out of it: the state
 * the controller picks, the pose of the bones and the events the clips send. The fixture puts the
 * armature, the animator and an event recorder on one object. Tests set parameters or call Play
 * and then Evaluate, because a new state reaches the bones only with the next evaluation. Recorded
 * events pile up during a test, so later counts include earlier moves unless the list is cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/anim_assets.h"
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/armature_bones.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"

namespace {

using engine::anim::Animator;
using testing::ElementsAre;

// Events find these methods by the exposed string, not by the C++ name, so each string has to
// match the one the clips use.
struct Notify : engine::Component, engine::anim::AnimationEventReceiver {
    Notify() {
        ExposeAnimationMethod("OnMadeDamage", this, &Notify::OnMadeDamage);
        ExposeAnimationMethod("OnAttackEnded", this, &Notify::OnAttackEnded);
        ExposeAnimationMethod("Step", this, &Notify::Step);
    }
    void OnMadeDamage(int attack) { damage.push_back(attack); }
    void OnAttackEnded() { ++ended; }
    void Step(int foot) { steps.push_back(foot); }
    std::vector<int> damage, steps;
    int ended = 0;
};

// The shipped fighter: the humanoid armature under an object with the fighter's animator.
class FighterAnimationTest : public testing::Test {
protected:
    // Runs after all the members below are built, so the object and its components already exist.
    // The asset types are registered before the first Load, and the controller's id is set before
    // the call that loads controllers for the object.
    FighterAnimationTest() {
        engine::anim::RegisterAnimationAssets(database);
        auto rig = database.Load<engine::anim::Armature>("rig/humanoid");
        EXPECT_TRUE(rig.ok()) << rig.error();
        bones = engine::anim::BuildArmature(rig.value(), fighter.transform());
        animator.controller.id = "anim/fighter";
        auto loaded = engine::anim::LoadAnimatorControllers(database, fighter);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
    }
    // Forward (+z) of a bone from the hips, in the fighter's space.
    float Ahead(const char* bone) {
        return bones.Bone(bone)->position().z - bones.Bone("hips")->position().z;
    }

    // Declaration order matters here: the object is created from the world, and the components are
    // added to the object.
    engine::assets::AssetDatabase database{{SHIPPED_ASSETS}};
    engine::World world;
    engine::GameObject& fighter = world.CreateObject("Fighter");
    engine::anim::ArmatureBones bones;
    Animator& animator = fighter.AddComponent<Animator>();
    Notify& notify = fighter.AddComponent<Notify>();
};

TEST_F(FighterAnimationTest, RunsWhenMovingWithArmsSwingingAgainstTheLegs) {
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
    animator.SetFloat("zSpeed", 6);
    for (int i = 0; i < 30; ++i) animator.Evaluate(1.0f / 60);
    ASSERT_TRUE(animator.IsInState(0, "Run"));
    // Half a stride apart the legs have changed places, so side flips the signs and the same four
    // checks serve both phases.
    for (const float phase : {0.0f, 0.5f}) {
        animator.Play("Run", 0, phase);
        animator.Evaluate(0);
        const float side = phase == 0 ? 1.0f : -1.0f;  // which leg is ahead
        EXPECT_GT(side * Ahead("leftFoot"), 0.1f) << phase;
        EXPECT_LT(side * Ahead("rightFoot"), -0.1f) << phase;
        EXPECT_LT(side * Ahead("leftForeArm"), 0.0f) << phase;
        EXPECT_GT(side * Ahead("rightForeArm"), 0.0f) << phase;
    }
    // Drops the steps recorded while getting up to speed, so that only the next stride is counted:
    // one per foot.
    notify.steps.clear();
    for (int i = 0; i < 36; ++i) animator.Evaluate(1.0f / 60);  // one 0.6 s stride
    EXPECT_EQ(notify.steps.size(), 2u);
}

TEST_F(FighterAnimationTest, StateParametersPickTheMoves) {
    struct Case {
        int state;
        int moveState;
        const char* expected;
    };
    const Case cases[] = {{0, 1, "GiantRun"}, {0, 2, "Fly"},       {1, 0, "CombatIdle"},
                          {2, 0, "Victory"},  {3, 0, "KnockDown"}, {4, 0, "Jump"}};
    // Parameters keep their values between cases, so both are set anew each time, and Play puts
    // every case back in the same starting state.
    for (const Case& c : cases) {
        animator.Play("Run");
        animator.SetFloat("zSpeed", 6);
        animator.SetInteger("state", c.state);
        animator.SetInteger("moveState", c.moveState);
        for (int i = 0; i < 40; ++i) animator.Evaluate(1.0f / 60);
        EXPECT_TRUE(animator.IsInState(0, c.expected))
            << c.expected << " but " << animator.CurrentStateName(0);
    }
}

TEST_F(FighterAnimationTest, AttacksLandTheirBlowAndEndBackInTheGuard) {
    // State 1 is the guard, which the attacks have to fall back to on their own within the second
    // they are given.
    animator.SetInteger("state", 1);
    for (int i = 0; i < 30; ++i) animator.Evaluate(1.0f / 60);
    for (const char* attack : {"Attack_01", "Attack_02", "Attack_03", "Attack_04"}) {
        animator.Play(attack);
        for (int i = 0; i < 60; ++i) animator.Evaluate(1.0f / 60);
        EXPECT_TRUE(animator.IsInState(0, "CombatIdle")) << attack;
    }
    // An exact list: each attack sends its own number once and in order, so a missed or doubled
    // blow fails.
    EXPECT_THAT(notify.damage, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(notify.ended, 4);

    // Twice the attack speed lands the blow in half the time.
    animator.SetFloat("attackSpeed", 2);
    // At double speed 0.15 s plays 0.3 s of the clip, and 0.3 / 0.55 is about 0.55; at normal
    // speed it would only be at 0.27. The fifth entry is this blow after the four above.
    animator.Play("Attack_01");
    for (int i = 0; i < 9; ++i) animator.Evaluate(1.0f / 60);  // 0.15 s: 0.55 s clip at 0.55
    EXPECT_EQ(notify.damage.size(), 5u);
}

TEST_F(FighterAnimationTest, AHitOnTheSecondLayerBendsTheUpperBodyOverTheRun) {
    animator.Play("Run");
    animator.Evaluate(0);
    const engine::Quaternion leg = bones.Bone("leftUpLeg")->localRotation();
    const engine::Quaternion head = bones.Bone("head")->localRotation();
    animator.Play("Hit", 1, 0.1f);
    // A step of zero applies the pose without moving the run on, so a change in the leg could only
    // come from the second layer.
    animator.Evaluate(0.0f);
    EXPECT_TRUE(animator.IsInState(1, "Hit"));
    EXPECT_GT(engine::math::Angle(head, bones.Bone("head")->localRotation()), 5.0f);
    EXPECT_LT(engine::math::Angle(leg, bones.Bone("leftUpLeg")->localRotation()), 0.01f);
    // One second lets the hit play out, after which its layer goes back to Empty without being
    // told.
    for (int i = 0; i < 60; ++i) animator.Evaluate(1.0f / 60);
    EXPECT_TRUE(animator.IsInState(1, "Empty"));
}

}  // namespace
