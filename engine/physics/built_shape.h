#pragma once

// Internal to the physics: what a collider hands over to be placed in the bullet world.

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> mesh;  // the triangles a concave shape reads; outlives it
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace engine
