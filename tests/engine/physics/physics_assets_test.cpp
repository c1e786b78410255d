/*
 * Writes a template to a temporary folder, loads it through the asset database, instantiates it
 * and steps the world until the crate has landed. This covers the way from JSON fields to
 * component values and on to simulated bodies. The physics types are registered before the load
 * that needs them.
 */
#include "engine/physics/physics_assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::testing {
namespace {

// A crate written in a template falls onto a floor written in the same file.
TEST(PhysicsAssetsTest, CollidersAndBodiesWrittenInATemplateCollide) {
    std::string pattern = (std::filesystem::temp_directory_path() / "physics-XXXXXX").string();
    // mkdtemp fills in the X's in place, hence a string it may write to.
    const std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the load reads it.
    std::ofstream(root / "templates" / "crate.json") << R"({
      "type": "Template",
      "root": {"name": "Yard", "children": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
        {"name": "Crate", "position": [0, 5, 0], "components": [
          {"type": "SphereCollider", "fields": {"radius": 0.5, "center": [0, 0, 0]}},
          {"type": "Rigidbody", "fields": {"mass": 2, "drag": 0.1}}]}]}})";

    World world;
    assets::AssetDatabase database({.root = root});
    RegisterPhysicsAssets(database);
    auto crate = database.Load<assets::TemplateAsset>("templates/crate");
    ASSERT_TRUE(crate) << crate.error();
    GameObject& yard = assets::Instantiate(world, *crate.value());
    GameObject& body = yard.transform().Find("Crate")->gameObject();
    EXPECT_EQ(yard.transform().Find("Floor")->gameObject().GetComponent<BoxCollider>()->size(),
              Vector3(20, 1, 20));
    EXPECT_EQ(body.GetComponent<Rigidbody>()->mass(), 2.0f);

    // Ensured after the yard was built, so the physics has to take in components that already
    // exist.
    world.EnsureSystem<PhysicsWorld>();
    for (int i = 0; i < 240; ++i) world.Step(1.0f / 60.0f);
    // The floor is 1 thick around y = 0, which puts its top at 0.5, and the ball's radius adds
    // another 0.5.
    EXPECT_NEAR(body.transform().position().y, 1.0f, 0.05f);  // resting on the floor's top
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
