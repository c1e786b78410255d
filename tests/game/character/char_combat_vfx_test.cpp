/*
 * Checks where hit sparks appear for a blow, which sound belongs to it, and which foot a step
 * index selects. The combat fixture builds a body with four limb objects, a target and a small
 * particle pool; DamageVfx then places the pool's current system and moves on to the next. Tests
 * read the pool's index and the placed system's position to see what a blow did.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "engine/render/render_assets.h"
#include "game/character/char_combat_vfx.h"
#include "game/character/char_steps_vfx.h"

namespace game::testing {
namespace {

// A body with four limbs at distinct heights and a pool of shipped hit sparks.
class CharCombatVfxTest : public ::testing::Test {
protected:
    // A failed load is reported with EXPECT, since gtest's ASSERT cannot be used in a constructor;
    // the template is therefore handed over only if the load succeeded.
    CharCombatVfxTest() {
        engine::anim::RegisterAnimationAssets(database_);
        engine::render::RegisterRenderAssets(database_);
        auto sparks = database_.Load<engine::assets::TemplateAsset>("templates/vfx/hit_sparks");
        EXPECT_TRUE(sparks.ok()) << sparks.error();
        auto& body = world_.CreateObject("Body");
        vfx_ = &body.AddComponent<CharCombatVfx>();
        vfx_->poolSize = 3;
        Limb(vfx_->leftHand, "Left Hand", 1.1f);
        Limb(vfx_->rightHand, "Right Hand", 1.2f);
        Limb(vfx_->leftFoot, "Left Foot", 0.1f);
        Limb(vfx_->rightFoot, "Right Foot", 0.2f);
        if (sparks.ok()) vfx_->SetParticleTemplate(sparks.value());
        target_ = &world_.CreateObject("Target").transform();
        target_->SetPosition({2, 0.9f, 5});
        // The first step of this world, run only after the pool size, limbs and template are in
        // place.
        world_.Step(1.0f / 60.0f);
    }

    void Limb(engine::assets::Link<engine::GameObject>& link, const char* name, float height) {
        auto& limb = world_.CreateObject(name);
        // Limbs differ only in height and stand at x and z 0, away from the target, so a spark's y
        // tells which limb was used and its x and z tell that the target was.
        limb.transform().SetPosition({0, height, 0});
        link.Bind(limb);
    }

    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};
    engine::World world_;
    CharCombatVfx* vfx_ = nullptr;
    engine::Transform* target_ = nullptr;
};

TEST_F(CharCombatVfxTest, FourthBlowReusesTheFirstSystemOfAPoolOfThree) {
    ASSERT_EQ(vfx_->Pool().Size(), 3);
    engine::anim::ParticleSystem* first = vfx_->Pool().At(0);
    // Three blows use slots 0, 1 and 2, which brings the index round to 0 again.
    for (int blow = 0; blow < 3; ++blow) vfx_->DamageVfx(0, target_);
    EXPECT_EQ(vfx_->Pool().CurrentIndex(), 0);
    // The target moves before the fourth blow, so reuse shows in the position: the first system
    // goes from x 2 to x -3.
    target_->SetPosition({-3, 0.9f, 8});
    vfx_->DamageVfx(0, target_);
    EXPECT_EQ(vfx_->Pool().CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(first->transform().position().x, -3);
    EXPECT_TRUE(first->isPlaying());
}

TEST_F(CharCombatVfxTest, BlowIndexChoosesSoundAndHeight) {
    struct Case {
        int index;
        std::string_view sound;
        float height;
    };
    // Indices 0 to 3 take the height of left hand, right hand, left foot and right foot. Index 4
    // matches no limb: it has no sound, and the height falls back to the target's own 0.9.
    const Case cases[] = {
        {0, "sfx_punch", 1.1f}, {1, "sfx_punch", 1.2f}, {2, "sfx_kick", 0.1f},
        {3, "sfx_kick", 0.2f},  {4, "", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CharCombatVfx::BlowOf(c.index).soundId, c.sound);
        // Read before the blow, because DamageVfx advances the index past the slot it has just
        // used.
        const int slot = vfx_->Pool().CurrentIndex();
        vfx_->DamageVfx(c.index, target_);
        const engine::Vector3 placed = vfx_->Pool().At(slot)->transform().position();
        EXPECT_FLOAT_EQ(placed.y, c.height);  // no scatter: randomPositionRadius is 0
        EXPECT_FLOAT_EQ(placed.x, 2);
        EXPECT_FLOAT_EQ(placed.z, 5);
    }
}

TEST(CharStepsVfxTest, IndexZeroIsTheLeftFootAndAnyOtherTheRight) {
    engine::World world;
    auto& steps = world.CreateObject("Body").AddComponent<CharStepsVfx>();
    auto& left = world.CreateObject("Left Foot");
    auto& right = world.CreateObject("Right Foot");
    steps.leftFoot.Bind(left);
    steps.rightFoot.Bind(right);
    EXPECT_EQ(steps.Foot(0), &left.transform());
    // Includes a negative index, so the rule is a test for zero and not for odd, even or range.
    for (int index : {1, 5, -1}) EXPECT_EQ(steps.Foot(index), &right.transform()) << index;
}

}  // namespace
}  // namespace game::testing
