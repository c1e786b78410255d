/*
 * Loads the two shipped slowing zones, applies each to a fighter and compares the speed change
 * with the zone's own setup asset. The fixture installs the game content that owns the asset
 * database, and Zone builds a zone from its template through that database.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game_asset_types.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "game/character/character.h"
#include "game/character/constant_char_modifier.h"
#include "game/character/one_off_char_modifier.h"
#include "game/scenes/game_content.h"

namespace game::testing {
namespace {

class ModifierAssetsTest : public ::testing::Test {
protected:
    ModifierAssetsTest() {
        GameContentSettings settings;
        settings.assetsRoot = SHIPPED_ASSETS;
        // Installed before the types are registered, because Database() goes through the installed
        // content. The content is built on world_, so the destructor uninstalls it while that
        // member is still alive.
        GameContent::Install(std::make_unique<GameContent>(world_, settings));
        app::RegisterGameAssetTypes(Database());
    }
    ~ModifierAssetsTest() override { GameContent::Install(nullptr); }

    static engine::assets::AssetDatabase& Database() {
        return GameContent::Installed()->database();
    }

    CharModifier* Zone(const std::string& id) {
        auto zone = Database().Load<engine::assets::TemplateAsset>(id);
        EXPECT_TRUE(zone.ok()) << zone.error();
        if (!zone.ok()) return nullptr;
        auto& made =
            engine::assets::Instantiate(world_, *zone.value(), nullptr, &Database().buildHooks());
        // Asked for by the base type, so one helper serves both the constant and the one-off zone.
        return made.GetComponent<CharModifier>();
    }

    engine::World world_;
};

TEST_F(ModifierAssetsTest, ShippedZonesSlowByTheirSetupsAndPlayTheirEffects) {
    struct Case {
        const char* zone;
        float reduceBaseSpeed;
        bool hasEffect;
    };
    auto mud = Database().Load<ConstantCharModifierSetup>("templates/modifiers/slow_zone_setup");
    auto splash = Database().Load<OneOffCharModifierSetup>("templates/modifiers/splash_zone_setup");
    ASSERT_TRUE(mud.ok()) << mud.error();
    ASSERT_TRUE(splash.ok()) << splash.error();
    EXPECT_GT(splash.value()->resetTime, 0.0f);
    // The expected reductions come from the setup assets, so retuning a zone does not break the
    // test.
    for (const Case c :
         {Case{"templates/modifiers/slow_zone", mud.value()->reduceBaseSpeed, false},
          Case{"templates/modifiers/splash_zone", splash.value()->reduceBaseSpeed, true}}) {
        CharModifier* zone = Zone(c.zone);
        ASSERT_NE(zone, nullptr) << c.zone;
        // A reduction of zero would let the speed check below pass without any slowing.
        EXPECT_GT(c.reduceBaseSpeed, 0.0f) << c.zone;
        Character& fighter = world_.CreateObject("Fighter").AddComponent<Character>();
        zone->ApplyModifier(fighter);
        EXPECT_FLOAT_EQ(zone->Speed(), -c.reduceBaseSpeed) << c.zone;
        EXPECT_EQ(fighter.ModifierCount(), 1) << c.zone;
        engine::anim::ParticleSystem* effect = zone->applyParticles.get();
        // The mud zone passes with no effect linked or with one that is not playing; the splash
        // zone needs one that plays.
        EXPECT_EQ(effect != nullptr && effect->isPlaying(), c.hasEffect) << c.zone;
    }
}

}  // namespace
}  // namespace game::testing
