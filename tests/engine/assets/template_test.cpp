/*
 * Checks the synchronous Instantiate, which copies a loaded template into the world as a tree of
 * objects. The work has a fixed order: objects and fields are copied, links are bound to the new
 * copy, build hooks run, and then active objects wake. The test components note what they saw in
 * Awake, and the tests compare those notes with the final state to prove that order.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/world.h"
#include "test_types.h"

namespace {

using assets_test::Follower;
using assets_test::Spinner;
using engine::GameObject;
using engine::Vector3;

class TemplateTest : public testing::Test {
protected:
    TemplateTest() { assets_test::RegisterTestTypes(database); }

    // Loads a template and keeps it in held, so the returned reference stays good until the next
    // call replaces what is held.
    const engine::assets::TemplateAsset& Load(const char* id) {
        auto loaded = database.Load<engine::assets::TemplateAsset>(id);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        held = loaded.value();
        return *held;
    }

    engine::World world;
    engine::assets::AssetDatabase database{{assets_test::DataRoot("valid")}};
    std::shared_ptr<const engine::assets::TemplateAsset> held;
};

// Compares each component within 1e-4, since turned and scaled positions carry rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TemplateTest, CopiesFieldsBeforeTheLifecycleRuns) {
    GameObject& rig = engine::assets::Instantiate(world, Load("templates/rig"));
    auto* hand = rig.transform().Find("Hand")->gameObject().GetComponent<Spinner>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->speed, 2.5f);
    EXPECT_EQ(hand->turns, 3);
    EXPECT_EQ(hand->labels, (std::vector<std::string>{"a", "b"}));
    // Equal to the file's speed, so the copy was complete when Awake ran; the single enable below
    // shows that the object was not switched on twice.
    EXPECT_EQ(hand->speedAtAwake, 2.5f);
    EXPECT_EQ(hand->enables, 1);
    EXPECT_EQ(rig.tag(), "Enemy");
    EXPECT_EQ(rig.layer(), 3);
    EXPECT_TRUE(rig.activeSelf());
}

TEST_F(TemplateTest, KeepsInactiveObjectsAsleep) {
    GameObject& rig = engine::assets::Instantiate(world, Load("templates/rig"));
    GameObject& shadow = rig.transform().Find("Shadow")->gameObject();
    EXPECT_FALSE(shadow.activeSelf());
    // The initial -1 is still there, so Awake has not run on the inactive object.
    EXPECT_EQ(shadow.GetComponent<Spinner>()->speedAtAwake, -1.0f);
    shadow.SetActive(true);
    // Activating the object runs Awake within the call, without a step, and it finds the speed of
    // 1 that was copied earlier.
    EXPECT_EQ(shadow.GetComponent<Spinner>()->speedAtAwake, 1.0f);
}

TEST_F(TemplateTest, BindsLinksToTheNewInstance) {
    const auto& asset = Load("templates/rig");
    GameObject& first = engine::assets::Instantiate(world, asset);
    // Two copies of one asset are needed here: links bound to the template or to the first copy
    // would give the second rig the wrong hand.
    GameObject& second = engine::assets::Instantiate(world, asset);
    for (GameObject* rig : {&first, &second}) {
        auto* follower = rig->GetComponent<Follower>();
        GameObject& hand = rig->transform().Find("Hand")->gameObject();
        EXPECT_EQ(follower->target.get(), &hand);
        EXPECT_EQ(follower->spinner.get(), hand.GetComponent<Spinner>());
        EXPECT_TRUE(follower->linkedAtAwake);
    }
    // Changing one copy must leave the other at the template's 2.5, so the field values are not
    // shared.
    first.transform().Find("Hand")->gameObject().GetComponent<Spinner>()->speed = 7;
    EXPECT_EQ(second.transform().Find("Hand")->gameObject().GetComponent<Spinner>()->speed, 2.5f);
}

TEST_F(TemplateTest, KeepsPlacementRelativeToTheParent) {
    GameObject& parent = world.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& rig =
        engine::assets::Instantiate(world, Load("templates/rig"), &parent.transform());
    EXPECT_EQ(rig.transform().parent(), &parent.transform());
    ExpectNear(rig.transform().localPosition(), {1, 2, 3});
    // The parent's x of 10 plus the local x of 1 gives 11.
    ExpectNear(rig.transform().position(), {11, 2, 3});
    ExpectNear(rig.transform().localEulerAngles(), {0, 90, 0});
    ExpectNear(rig.transform().localScale(), {2, 2, 2});
    // The hand sits one unit up in the rig's scaled, turned space.
    ExpectNear(rig.transform().Find("Hand")->position(), {11, 4, 3});
}

TEST_F(TemplateTest, PlacedTemplatesKeepTheirOwnLinksAndOverrides) {
    GameObject& holder = engine::assets::Instantiate(world, Load("templates/holder"));
    engine::Transform* guard = holder.transform().Find("Guard");
    ASSERT_NE(guard, nullptr);
    // The holder's file overrides the placement, since the rig template itself sits at (1, 2, 3);
    // the tag is still the template's own.
    ExpectNear(guard->localPosition(), {0, 0, 5});
    EXPECT_EQ(guard->gameObject().tag(), "Enemy");
    GameObject& hand = guard->Find("Hand")->gameObject();
    // The link inside the placed rig finds the hand of that rig, while the holder's link reaches
    // from outside into the same hand.
    EXPECT_EQ(guard->gameObject().GetComponent<Follower>()->target.get(), &hand);
    EXPECT_EQ(holder.GetComponent<Follower>()->spinner.get(), hand.GetComponent<Spinner>());
    // A link the holder does not set stays unset and does not stop the template from being built.
    EXPECT_FALSE(holder.GetComponent<Follower>()->target.isSet());
}

TEST_F(TemplateTest, StartsOnTheNextFrame) {
    // Declared here and added by hand, so it needs neither registration nor a fixture file.
    struct Starter : engine::Component {
        int starts = 0;
        void Start() override { ++starts; }
    };
    GameObject& cube = engine::assets::Instantiate(world, Load("templates/cube"));
    auto& starter = cube.AddComponent<Starter>();
    // Adding the component does not run Start; the next step does, and does so once.
    EXPECT_EQ(starter.starts, 0);
    world.Step(1.0f / 60);
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(cube.GetComponent<Spinner>()->enables, 1);
}

}  // namespace

namespace {

// What a build hook sees: the copy complete but asleep; what Awake then sees: the hook's work.
TEST_F(TemplateTest, BuildHooksRunOnTheWholeCopyBeforeItWakes) {
    std::vector<std::string> seen;
    // The hook gets the top object of the copy and holds seen by reference, so seen must live for
    // as long as copies are made with these hooks.
    database.AddBuildHook([&seen](GameObject& top) {
        Spinner* hand = top.transform().Find("Hand")->gameObject().GetComponent<Spinner>();
        seen.push_back(top.name() + (hand->speedAtAwake < 0 ? " asleep" : " awake"));
        hand->speed = 7.0f;
    });
    // The hooks are passed in by the caller; the calls above that leave this argument out name
    // none.
    GameObject& rig =
        engine::assets::Instantiate(world, Load("templates/rig"), nullptr, &database.buildHooks());
    EXPECT_EQ(seen, std::vector<std::string>{rig.name() + " asleep"});
    // Awake recorded the hook's 7 and not the file's 2.5, so the hook ran between copying and
    // waking.
    EXPECT_EQ(rig.transform().Find("Hand")->gameObject().GetComponent<Spinner>()->speedAtAwake,
              7.0f);
}

}  // namespace
