/*
 * Enters three collider types and Rigidbody in the asset database's component registry.
 */
#include "engine/physics/physics_assets.h"

#include "engine/assets/asset_database.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsAssets(assets::AssetDatabase& database) {
    auto& components = database.components();
    // The name is a string of its own, so renaming the class does not change what it is registered
    // as.
    components.Register<BoxCollider>("BoxCollider");
    components.Register<SphereCollider>("SphereCollider");
    components.Register<CapsuleCollider>("CapsuleCollider");
    components.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
