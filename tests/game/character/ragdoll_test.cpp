/*
 * Checks that a fighter's physics bodies stay passive while it is animated and fall to rest once
 * it is killed, and that a whole run of the player can be repeated exactly. The ragdoll tests
 * share a road, a floor and a way to build a boss. The run builds a world of its own, plays a
 * fixed pattern of touches into it and returns the position after each frame, which two runs must
 * match.
 */
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/character/char_input.h"
#include "game/character/pawn.h"
#include "game/character/player_controller.h"
#include "tests/game/character/fighter_fixture.h"

namespace game::testing {
namespace {

class RagdollTest : public FighterFixture {
protected:
    RagdollTest() {
        MakeRoad();
        Floor(-20, 20, -20, 400);
    }
    Character& Boss() {
        FighterParts parts;
        parts.armature = Humanoid();
        parts.controller = FighterController();
        Character& boss = Fighter(parts);
        boss.hasRevive = false;
        return boss;
    }
};

TEST_F(RagdollTest, TheFighterRunsOnAnimationWithItsBodiesKinematic) {
    Character& boss = Boss();
    Pawn& pawn = *boss.GetPawn();
    EXPECT_EQ(pawn.RagdollBodies().size(), 15u);
    EXPECT_NEAR(pawn.Mass(), 64, 1e-3f);
    EXPECT_FALSE(pawn.IsRagdollEnabled());
    for (const auto& body : pawn.RagdollBodies()) {
        // A kinematic body is not moved by forces, and with collisions off it cannot push anything
        // while the animation moves the bones.
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->detectCollisions());
    }
}

TEST_F(RagdollTest, AKillingBlowDropsTheBodyWhichComesToRestOnTheFloor) {
    Character& boss = Boss();
    Steps(10);
    // The blow is placed 1 up and 1 towards negative z from the boss's root. The ragdoll must be
    // on when the call returns, with no step in between.
    boss.ApplyDamage(1000, boss.transform().position() + engine::Vector3(0, 1, -1), false);
    Pawn& pawn = *boss.GetPawn();
    ASSERT_TRUE(pawn.IsRagdollEnabled());
    Steps(360);
    for (const auto& body : pawn.RagdollBodies()) {
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_LT(engine::math::Magnitude(body->velocity()), 0.2f) << body->gameObject().name();
        EXPECT_GT(body->position().y, -0.05f) << body->gameObject().name();
        EXPECT_LT(body->position().y, 0.6f) << body->gameObject().name();
    }
}

// A run of the player driven by the same touches, frame by frame.
std::vector<engine::Vector3> RunPlayer(std::uint64_t seed) {
    engine::World world({.seed = seed});
    world.CreateObject("Ticker").AddComponent<Ticker>();
    world.CreateObject("Input").AddComponent<CharInput>();
    auto& manager = world.CreateObject("Path Manager").AddComponent<PathManager>();
    auto& road = world.CreateObject("Road");
    road.AddComponent<PathObject>().road = {{{0, 0, 0}, {20, 0, 60}, {-20, 2, 120}, {0, 0, 200}},
                                            false};
    manager.paths.emplace_back().Bind(road);
    auto& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 100});
    floor.AddComponent<engine::BoxCollider>().SetSize({80, 1, 260});
    engine::assets::AssetDatabase database({SHIPPED_ASSETS});
    engine::anim::RegisterAnimationAssets(database);
    FighterParts parts;
    parts.isPlayer = true;
    parts.armature = database.Load<engine::anim::Armature>("rig/humanoid").value();
    parts.controller = database.Load<engine::anim::AnimatorController>("anim/fighter").value();
    auto setup = std::make_shared<CharSetup>();
    setup->acceleration = 10;
    setup->speed = 8;
    setup->axisSpeed = 1.5f;
    setup->levelWidth = 4;
    setup->health = 100;
    parts.setup = setup;
    Character& player = BuildFighter(world, parts, "Player");
    std::ignore = player.Initiate(ESkin::Hero, {}, {}, "");
    world.Step(1.0f / 60);
    player.GetComponent<PlayerController>()->Setup();
    GameEventManager::Instance().OnGamePlayStarted();
    std::vector<engine::Vector3> positions;
    for (int frame = 0; frame < 600; ++frame) {
        engine::Input& input = world.input();
        // Each 120 frames hold one gesture: press at 10, drag from 11 to 69, release at 70. The
        // drag's x follows frame % 40, so it climbs from 672 at frame 11 to 1008 at frame 39 and
        // jumps back to 540 at frame 40.
        if (frame % 120 == 10) input.Press({540, 300});
        if (frame % 120 > 10 && frame % 120 < 70) input.Move({540 + (frame % 40) * 12.0f, 300});
        if (frame % 120 == 70) input.Release();
        world.Step(1.0f / 60);
        positions.push_back(player.transform().position());
    }
    return positions;
}

TEST(CharacterDeterminismTest, SameSeedAndTouchesGiveTheSamePositionsEveryFrame) {
    const auto first = RunPlayer(7);
    const auto second = RunPlayer(7);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared without a tolerance, so the smallest drift fails at the first frame where it
        // shows.
        ASSERT_EQ(first[i], second[i]) << "frame " << i;
    }
    // Guards against two runs that agree because nobody moved: 600 frames are 10 s, about 80 units
    // at a speed of 8.
    EXPECT_GT(first.back().z, 50);
}

}  // namespace
}  // namespace game::testing
