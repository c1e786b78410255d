/*
 * Runs the shipped player fighter in a stepped world to show that it works with the trigger
 * volumes and spawn points of a road. The first two tests place something to run into, add the
 * fighter, step a few frames and look for the effect. The third builds a straight road with two
 * spawn points and checks that the fighter made by PlayerSpawnController stands at the chosen one.
 * Worlds are new for each case, but PlayerData is a shared instance that outlives them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/template_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/key_value_store.h"
#include "game/character/char_movement.h"
#include "game/character/character.h"
#include "game/persistence/player_data.h"
#include "game/pickups/adrenalin_lifter.h"
#include "game/road/path_manager.h"
#include "game/road/path_object.h"
#include "game/road/path_object_placer.h"
#include "game/stage/player_spawn.h"
#include "game/stage/player_spawn_controller.h"
#include "tests/game/shipped_content.h"
#include "tests/support/frame.h"

namespace game::testing {
namespace {

// A checkpoint as the level tool writes it: a spawn point with a trigger volume across the road.
PlayerSpawn& MakeCheckpoint(engine::World& world, engine::Transform* parent, float distance) {
    // The volume measures 7 across the road, 3 in height and 1 along it. With an order of 1 it
    // sorts after a point of order 0, so that a stored spawn index of 1 selects it in the restart
    // test.
    engine::GameObject& point = world.CreateObject("Checkpoint");
    point.transform().SetParent(parent, false);
    point.AddComponent<PathObjectPlacer>().distance = distance;
    auto& volume = point.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({7, 3, 1});
    auto& spawn = point.AddComponent<PlayerSpawn>();
    spawn.order = 1;
    return spawn;
}

// Money, lifters, checkpoints and slow zones are trigger volumes that physics contact with the
// player's fighter sets off; the lifters' own tests call them directly, so only the shipped
// fighter itself shows that it carries a collider that does.
TEST(ShippedTriggersTest, TheShippedPlayerPicksUpTheShippedMoneyItRunsInto) {
    engine::World world;
    ShippedContent content(world);
    ASSERT_TRUE(content.Place("templates/collectables/money"));
    ASSERT_TRUE(content.Place("characters/player"));
    auto& pending = PlayerData::Instance().moneyAmountReceived;
    // The amount may not be 0 at the start, so the gain is measured from here. The exact sum also
    // catches money paid out more than once during the ten frames.
    const int before = pending.Value();
    for (int frame = 0; frame < 10; ++frame) world.Step(kFrame);
    EXPECT_EQ(pending.Value(), before + 10);
}

TEST(ShippedTriggersTest, TheShippedPlayerSetsOffTheVolumesItRunsInto) {
    // Setting up and asking are two stages because a volume exists only once its case's world
    // does. The closure returned refers to an object in that world and must not be called after
    // the world is gone.
    const struct {
        const char* what;
        std::function<std::function<bool()>(engine::World&, ShippedContent&)> place;
    } cases[] = {
        {"a checkpoint",
         [](engine::World& world, ShippedContent&) -> std::function<bool()> {
             PlayerSpawn& checkpoint = MakeCheckpoint(world, nullptr, 0);
             return [&checkpoint] { return checkpoint.IsActive(); };
         }},
        {"the adrenalin lifter",
         [](engine::World& world, ShippedContent& content) -> std::function<bool()> {
             if (!content.Place("templates/collectables/adrenalin_lifter"))
                 return [] { return false; };
             // A lifter that isn't found gives a closure that stays false, so the case fails on
             // its last expectation and no null pointer is followed.
             AdrenalinLifter* lifter = world.FindObjectOfType<AdrenalinLifter>(true);
             return [lifter] { return lifter != nullptr && lifter->IsUsed(); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        ShippedContent content(world);
        const std::function<bool()> isSetOff = c.place(world, content);
        // A step without the fighter comes first: a volume that counted as set off from the
        // beginning would otherwise pass.
        world.Step(kFrame);
        EXPECT_FALSE(isSetOff()) << "nothing ran into it yet";
        ASSERT_TRUE(content.Place("characters/player"));
        for (int frame = 0; frame < 10; ++frame) world.Step(kFrame);
        EXPECT_TRUE(isSetOff());
    }
}

// A restart after a loss makes the fighter at the checkpoint passed: it must run on from there.
TEST(ShippedTriggersTest, TheShippedPlayerStartsWhereOnTheRoadItsSpawnPointStands) {
    engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
    const struct {
        int spawnIndex;
        float distance;
    } cases[] = {{0, 4}, {1, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spawnIndex);
        engine::World world;
        ShippedContent content(world);
        auto& manager = world.CreateObject("Path Manager").AddComponent<PathManager>();
        auto& road = world.CreateObject("Road");
        // Four evenly spaced points on a line make the curve straight and even: at parameter t it
        // is at z = 300t, so a distance of 120 falls at t = 0.4 and z = 120. That lets the checks
        // below compare z with the distance directly.
        road.AddComponent<PathObject>().road = {{{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}},
                                                false};
        manager.paths.emplace_back().Bind(road);
        engine::GameObject& spawns = world.CreateObject("Player Spawns");
        auto& controller = spawns.AddComponent<PlayerSpawnController>();
        engine::GameObject& start = world.CreateObject("Start");
        start.transform().SetParent(&spawns.transform(), false);
        start.AddComponent<PathObjectPlacer>().distance = 4;
        auto& startPoint = start.AddComponent<PlayerSpawn>();
        startPoint.isDefaultSpawn = true;
        MakeCheckpoint(world, &spawns.transform(), 120);
        world.Step(kFrame);  // the placers put the points on the road

        auto player = content.database().Load<engine::assets::TemplateAsset>("characters/player");
        ASSERT_TRUE(player.ok()) << player.error();
        // Has to be stored before Initiate, so that the choice of point sees it: 0 stands for the
        // start at 4, 1 for the checkpoint at 120.
        PlayerData::Instance().spawnIndex.SetValue(c.spawnIndex);
        const auto made = controller.Initiate(player.value());
        // Making the fighter may take several frames; the limit of 30 turns a task that doesn't
        // end into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 30 && !made.isDone(); ++frame) world.Step(kFrame);
        ASSERT_TRUE(made.isDone());
        ASSERT_TRUE(made.result().ok()) << made.result().error();
        Character* fighter = made.result().value().Get();
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->Movement(), nullptr);
        // These are separate facts: the movement's own count begins at the spawn distance, and the
        // fighter's body is at that place in the world.
        EXPECT_FLOAT_EQ(fighter->Movement()->DistanceTraveled(), c.distance);
        EXPECT_NEAR(fighter->transform().position().z, c.distance, 0.01f);
    }
    engine::KeyValueStore::InstallDevice(nullptr);
}

}  // namespace
}  // namespace game::testing
