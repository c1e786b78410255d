/*
 * Gives physics tests a world with its physics system and short ways to fill and step it. A test
 * places objects, steps with Frames, then reads the bodies or queries the physics. The helpers
 * return references to objects held by the world, so a reference must not be used once its object
 * has been destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::testing {

inline constexpr float kStep = 1.0f / 50.0f;

// A world with its physics and helpers to place simple bodies; every frame is one fixed step.
class PhysicsTest : public ::testing::Test {
protected:
    World world;
    // Declared after world, since members are initialised in order and this one asks world for the
    // system.
    PhysicsWorld& physics = world.EnsureSystem<PhysicsWorld>();

    GameObject& Object(const std::string& name, const Vector3& position) {
        GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        return object;
    }

    // A static slab whose top face lies at height top.
    GameObject& Floor(float top = 0.0f, const Vector3& size = {40.0f, 1.0f, 40.0f}) {
        // The box is centred on its object, so with the defaults the centre goes to y = -0.5.
        GameObject& floor = Object("floor", {0.0f, top - size.y * 0.5f, 0.0f});
        floor.AddComponent<BoxCollider>().SetSize(size);
        return floor;
    }

    template <class Shape = BoxCollider>
    Rigidbody& Body(const std::string& name, const Vector3& position, bool kinematic = false) {
        GameObject& object = Object(name, position);
        object.AddComponent<Shape>();
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        return body;
    }

    GameObject& Trigger(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject& object = Object(name, position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return object;
    }

    void Frames(int count) {
        // A count of 0 takes no step, which lets a test ask for none.
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
};

}  // namespace engine::testing
