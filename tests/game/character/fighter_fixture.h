/*
 * Gives fighter tests a world to run in: a component that ticks the event bus, a straight road,
 * floors, the shipped rig and animator, and fighters ready to use. A test lays the road and floors
 * it needs, gets a fighter from Fighter or Runner, and moves time on with Step or Steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/anim_assets.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/character/char_movement.h"
#include "game/character/char_setup.h"
#include "game/character/character.h"
#include "game/character/fighter_builder.h"
#include "game/core/game_event_manager.h"
#include "game/road/path_manager.h"

namespace game::testing {

// Raises the bus's three ticks every frame, as the level flow does.
struct Ticker : engine::Component {
    void Update() override {
        // The bus is a shared instance, and the three ticks go out in this order within one frame.
        auto& bus = GameEventManager::Instance();
        bus.OnBeforeUpdated();
        bus.OnUpdated();
        bus.OnAfterUpdated();
    }
};

// A world with the bus ticking, a straight road along +z and whatever floors a case needs.
class FighterFixture : public ::testing::Test {
protected:
    FighterFixture() { world_.CreateObject("Ticker").AddComponent<Ticker>(); }

    void MakeRoad(float length = 400) {
        auto& manager = world_.CreateObject("Path Manager").AddComponent<PathManager>();
        auto& road = world_.CreateObject("Road");
        // Four points at equal distances: the default length puts them at z = 0, 133.3, 266.7 and
        // 400.
        road.AddComponent<PathObject>().road = {
            {{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}}, false};
        manager.paths.emplace_back().Bind(road);
    }

    // A static box whose top face is at top, spanning [x0, x1] and [z0, z1].
    engine::BoxCollider& Floor(float x0, float x1, float z0, float z1, float top = 0) {
        auto& floor = world_.CreateObject("Floor");
        // The box is 1 thick, so its centre lies half a unit below the top face. Floor(-5, 5, -10,
        // 400) is centred at (0, -0.5, 195) and measures 10 by 1 by 410.
        floor.transform().SetPosition({(x0 + x1) / 2, top - 0.5f, (z0 + z1) / 2});
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.SetSize({x1 - x0, 1, z1 - z0});
        return box;
    }

    // Makes a new setup on each call, so a test can change its values without touching another
    // fighter's.
    static std::shared_ptr<CharSetup> AuthoredSetup() {
        auto setup = std::make_shared<CharSetup>();
        setup->acceleration = 12;
        setup->speed = 6;
        setup->axisSpeed = 1.5f;
        setup->controllerAxisSpeed = 3;
        setup->levelWidth = 4;
        setup->startPosition = 2;
        setup->health = 100;
        setup->damage = 10;
        setup->attackSpeed = 0.5f;
        setup->adrenalinMultiplier = 3;
        return setup;
    }

    std::shared_ptr<const engine::anim::Armature> Humanoid() {
        auto rig = database_.Load<engine::anim::Armature>("rig/humanoid");
        // A failed load is recorded as a test failure and gives null, since a fatal assertion
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(rig.ok()) << rig.error();
        return rig.ok() ? rig.value() : nullptr;
    }
    std::shared_ptr<const engine::anim::AnimatorController> FighterController() {
        auto controller = database_.Load<engine::anim::AnimatorController>("anim/fighter");
        EXPECT_TRUE(controller.ok()) << controller.error();
        return controller.ok() ? controller.value() : nullptr;
    }

    // A fighter built and initiated (the initiation completes within the step).
    Character& Fighter(FighterParts parts) {
        // The parts are passed by value, so filling in the default leaves the caller's copy alone.
        if (!parts.setup) parts.setup = AuthoredSetup();
        Character& character = BuildFighter(world_, parts, "Fighter");
        auto initiated = character.Initiate(ESkin::Hero, {}, {}, "");
        Step();
        // The result is read only once the initiation is done.
        EXPECT_TRUE(initiated.isDone() && initiated.result().ok());
        return character;
    }
    Character& Runner() {
        FighterParts parts;
        parts.isPlayer = true;
        parts.isUseRagdoll = false;
        return Fighter(parts);
    }

    void Step(float deltaTime = 1.0f / 60.0f) { world_.Step(deltaTime); }
    void Steps(int frames, float deltaTime = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Step(deltaTime);
    }

    engine::World world_;
    engine::assets::AssetDatabase database_{{SHIPPED_ASSETS}};

private:
    // Must stay declared after database_, which its initializer uses. Members are set up before
    // constructor bodies run, so a derived fixture can load assets in its own constructor.
    bool registered_ = [this] {
        engine::anim::RegisterAnimationAssets(database_);
        return true;
    }();
};

}  // namespace game::testing
