/*
 * Checks the way from JSON files to drawable objects, and the messages given when a file is wrong.
 * Tests write records into a folder of their own, load or instantiate them through the
 * AssetDatabase, and then call LoadRenderAssets to turn the ids held by components into shared
 * materials, meshes and body parts. Materials are resolved in that call, while a MeshFilter's mesh
 * waits until something asks for it. RenderScene's Gather then shows what would be drawn. The
 * database's loaders must be registered before the first load, which the fixture does.
 */
#include "engine/render/render_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/anim_assets.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::render {
namespace {

// An assets folder of its own per test, written by the test.
class RenderAssetsTest : public ::testing::Test {
protected:
    // Files left by a run that broke off would otherwise mix with this one's. The members are
    // already built here, although they are declared further down.
    RenderAssetsTest() {
        std::filesystem::remove_all(root);
        RegisterRenderAssets(database);
    }
    ~RenderAssetsTest() override { std::filesystem::remove_all(root); }

    // The id is the path below the root without its extension: "materials/fire" becomes
    // materials/fire.json. The stream is a temporary that closes at the end of its statement, so
    // the text is on disk before a load reads it.
    void Write(const std::string& id, const std::string& text) {
        const auto file = root / (id + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Gives the message of a failed validation, or an empty string when the file is good, so
    // tables can compare whole messages.
    std::string LoadError(const std::string& id) {
        const Result<void> loaded = database.Validate(id);
        return loaded.ok() ? "" : loaded.error();
    }

    // The running test's name goes into the path, so tests running side by side do not delete each
    // other's files. It must be declared before the database, which is built from it.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("render_assets_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    assets::AssetDatabase database{{root}};
    World world;
};

TEST_F(RenderAssetsTest, ATemplateGetsItsMeshAndMaterialsAndDraws) {
    Write("materials/fire",
          R"({"type": "Material", "shader": "Lit", "name": "Fire",
              "properties": {"_MainColor": [1, 0.4, 0.1], "_Specular": 0.3, "_MainTex": "embers",
                             "_Wind": [1, 2, 3, 4]}})");
    // The two parts become one mesh: a cylinder and a flat box turned 45 degrees about y.
    Write("meshes/barrel",
          R"({"type": "Mesh", "parts": [
                {"shape": "cylinder", "radius": 0.4, "height": 1.2, "segments": 8, "color": [0.8, 0.2, 0.1, 1]},
                {"shape": "box", "size": [1, 0.1, 1], "position": [0, 0.65, 0], "rotation": [0, 45, 0]}]})");
    Write("templates/barrel",
          R"({"type": "Template", "root": {"name": "Barrel", "position": [0, 0, 10], "components": [
                {"type": "MeshFilter", "fields": {"mesh": {"id": "meshes/barrel"}}},
                {"type": "MeshRenderer", "fields": {"materials": [{"id": "materials/fire"}], "castShadows": false}},
                {"type": "Light", "fields": {"color": [1, 0.9, 0.8], "intensity": 1.2}},
                {"type": "ParticleSystem", "fields": {"playOnAwake": false, "duration": 2,
                  "startColor": {"min": [1, 0.5, 0, 1], "max": [1, 0.9, 0.2, 0.5]},
                  "startSize": {"min": 0.1, "max": 0.3}, "bursts": [{"time": 0, "count": 12}]}}]}})");
    auto barrel = database.Load<assets::TemplateAsset>("templates/barrel");
    ASSERT_TRUE(barrel.ok()) << barrel.error();
    GameObject& object = assets::Instantiate(world, *barrel.value());
    // Instantiate fills in the components' fields, where assets are still ids; this step resolves
    // them for the object.
    ASSERT_TRUE(LoadRenderAssets(database, object).ok());

    const auto* filter = object.GetComponent<MeshFilter>();
    ASSERT_NE(filter->sharedMesh(), nullptr);
    // The cylinder has 4 rows of 8 + 1 vertices, and the box adds 6 faces of 4.
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 4 * 9 + 24);
    // Parts of a file share one submesh and so one material, unlike meshes joined with Append,
    // which keep their own.
    ASSERT_EQ(filter->sharedMesh()->submeshes.size(), 1u);
    EXPECT_EQ(filter->sharedMesh()->colors.front(), (Color{0.8f, 0.2f, 0.1f, 1}));
    // The box's top at 0.65 + 0.05 lies above the cylinder's at 0.6.
    EXPECT_NEAR(filter->sharedMesh()->bounds.max().y, 0.7f, 1e-5f);
    // The turned unit square reaches half its diagonal along x, about 0.707, further than the
    // cylinder's radius of 0.4.
    EXPECT_NEAR(filter->sharedMesh()->bounds.max().x, std::sqrt(0.5f), 1e-4f);  // turned box

    auto* renderer = object.GetComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->castShadows);
    const auto material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "Fire");
    // The file gives three numbers; an alpha left out becomes 1.
    EXPECT_EQ(material->GetColor("_MainColor"), (Color{1, 0.4f, 0.1f, 1}));
    EXPECT_FLOAT_EQ(material->GetFloat("_Specular"), 0.3f);
    EXPECT_EQ(material->GetTexture("_MainTex"), "embers");
    EXPECT_EQ(material->GetVector("_Wind"), (Vector4{1, 2, 3, 4}));

    const auto* particles = object.GetComponent<anim::ParticleSystem>();
    EXPECT_FALSE(particles->playOnAwake);
    EXPECT_FLOAT_EQ(particles->startSize.max, 0.3f);
    EXPECT_EQ(particles->startColor.max, (Color{1, 0.9f, 0.2f, 0.5f}));
    EXPECT_EQ(object.GetComponent<Light>()->color, (Color{1, 0.9f, 0.8f, 1}));
    ASSERT_EQ(particles->bursts.size(), 1u);
    EXPECT_EQ(particles->bursts[0].count, 12);

    world.CreateObject("Main Camera").AddComponent<Camera>();
    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    ASSERT_EQ(frame.views.size(), 1u);
    // The particle system on the same object adds no item, so the barrel's mesh is the one draw.
    ASSERT_EQ(frame.views[0].draws.size(), 1u);
    EXPECT_EQ(frame.views[0].draws[0].material, material.get());

    // A second barrel shares the loaded mesh and material.
    GameObject& second = assets::Instantiate(world, *barrel.value());
    ASSERT_TRUE(LoadRenderAssets(database, second).ok());
    // These compare pointers, not contents: both objects hold the same mesh and material, so a
    // change to either asset reaches both.
    EXPECT_EQ(second.GetComponent<MeshFilter>()->sharedMesh(), filter->sharedMesh());
    EXPECT_EQ(second.GetComponent<MeshRenderer>()->sharedMaterial(), material);
}

// A level's scenery is thousands of parts that a run without a window never draws.
TEST_F(RenderAssetsTest, AMeshIsReadAndBuiltOnlyWhenFirstDrawn) {
    Write("meshes/rock", R"({"type": "Mesh", "parts": [{"shape": "box"}]})");
    // "cube" is not a known shape, so this file fails once it is read and not before.
    Write("meshes/bad", R"({"type": "Mesh", "parts": [{"shape": "cube"}]})");
    GameObject& rock = world.CreateObject("Rock");
    rock.transform().SetPosition({0, 0, 10});
    rock.AddComponent<MeshFilter>().mesh.id = "meshes/rock";
    const auto stone = std::make_shared<const Material>("Lit");
    rock.AddComponent<MeshRenderer>().SetSharedMaterial(stone);
    GameObject& bad = world.CreateObject("Bad");
    bad.transform().SetPosition({0, 0, 10});
    bad.AddComponent<MeshFilter>().mesh.id = "meshes/bad";
    bad.AddComponent<MeshRenderer>().SetSharedMaterial(stone);
    // Succeeds for the broken file too, because the mesh ids are noted here but the files stay
    // unread.
    for (GameObject* object : {&rock, &bad}) ASSERT_TRUE(LoadRenderAssets(database, *object).ok());
    EXPECT_FALSE(database.IsLoaded("meshes/rock"));
    EXPECT_FALSE(database.IsLoaded("meshes/bad"));

    world.CreateObject("Main Camera").AddComponent<Camera>();
    // Has to exist before Gather, which is where the broken mesh is first asked for.
    LogCapture log;
    // Gathering asks the filters for their meshes, and that triggers the reading.
    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].draws.size(), 1u);
    EXPECT_TRUE(database.IsLoaded("meshes/rock"));
    EXPECT_EQ(rock.GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 24);
    // A broken file is reported once, naming it, and the object draws nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MeshFilter on 'Bad': "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: member 'parts[0].shape'"));
    EXPECT_EQ(bad.GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    // The failure is remembered, so a later frame neither reports it again nor fills the log at
    // frame rate.
    RenderScene(world).Gather(720, 1280);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // A mesh set in code replaces the one waiting to be read.
    GameObject& placed = world.CreateObject("Placed");
    auto& filter = placed.AddComponent<MeshFilter>();
    // Names the broken file on purpose: reading it would raise the error count, which must still
    // be 1 at the end.
    filter.mesh.id = "meshes/bad";
    ASSERT_TRUE(LoadRenderAssets(database, placed).ok());
    const auto made = std::make_shared<const Mesh>();
    // Cancels the pending id, so sharedMesh returns this mesh without touching the file.
    filter.SetSharedMesh(made);
    EXPECT_EQ(filter.sharedMesh(), made);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RenderAssetsTest, AtmospherePresetsAreRecords) {
    // Enums are written as integers, here 1 for Exponential; the table of bad files below shows
    // that a name is refused.
    Write("atmospheres/dusk", R"({"type": "RenderSettings", "fog": true, "fogMode": 1,
                                  "fogColor": [0.9, 0.5, 0.4], "fogDensity": 0.02,
                                  "skyTopColor": [0.2, 0.1, 0.4, 1]})");
    auto dusk = database.Load<RenderSettings>("atmospheres/dusk");
    ASSERT_TRUE(dusk.ok()) << dusk.error();
    EXPECT_TRUE(dusk.value()->fog);
    EXPECT_EQ(dusk.value()->fogMode, FogMode::Exponential);
    EXPECT_EQ(dusk.value()->fogColor, (Color{0.9f, 0.5f, 0.4f, 1}));
    EXPECT_EQ(dusk.value()->skyTopColor, (Color{0.2f, 0.1f, 0.4f, 1}));
    // A field that the file leaves out keeps the default of a fresh RenderSettings.
    EXPECT_EQ(dusk.value()->fogEndDistance, RenderSettings{}.fogEndDistance);  // left out
    // Exponential fog lets through exp(-density * distance), here exp(-0.02 * 50) = exp(-1).
    EXPECT_NEAR(dusk.value()->FogVisibility(50), std::exp(-1.0f), 1e-5f);
}

TEST_F(RenderAssetsTest, BadFilesAreRefusedNamingTheMember) {
    struct Case {
        const char* body;
        const char* error;
    };
    // Properties that the shader declares are checked against its own type, as with "_MainColor"
    // and "_LodFade". "_X" is not one of them, so just the form of the value is checked. Messages
    // give the path to the member, with an index inside arrays.
    const Case cases[] = {
        {R"({"type": "Material"})", "member 'shader': missing required field"},
        {R"({"type": "Material", "shader": "Lti"})",
         "member 'shader': no shader 'Lti' (Lit, Unlit, Character, Hair, Particles, Vignette)"},
        {R"({"type": "Material", "shader": "Lit", "properties": {"_MainColor": 1}})",
         "member 'properties._MainColor': shader 'Lit' takes a colour [r, g, b, a] here"},
        {R"({"type": "Material", "shader": "Lit", "properties": {"_LodFade": "x"}})",
         "member 'properties._LodFade': shader 'Lit' takes a number here"},
        {R"({"type": "Material", "shader": "Lit", "properties": {"_X": [1, 2]}})",
         "member 'properties._X': expected an array of 4 numbers, got an array"},
        {R"({"type": "Material", "shader": "Lit", "properties": {"_X": {"r": 1}}})",
         "member 'properties._X': expected a number, a texture name, a colour or a vector"},
        {R"({"type": "Mesh", "parts": []})", "member 'parts': a mesh has at least one part"},
        {R"({"type": "Mesh", "parts": [{"shape": "cube"}]})",
         "member 'parts[0].shape': no shape 'cube' (box, plane, sphere, cylinder, capsule or "
         "cone)"},
        {R"({"type": "Mesh", "parts": [{"shape": "box", "size": [1, 2]}]})",
         "member 'parts[0].size': expected an array of 3 numbers, got an array"},
        {R"({"type": "Mesh", "parts": [{"shape": "cone", "color": [1, 0]}]})",
         "member 'parts[0].color': expected an array of 3 or 4 numbers, got an array"},
        {R"({"type": "RenderSettings", "fogMode": "linear"})",
         "member 'fogMode': expected an integer, got a string"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new id per case gives each body its own file, and so its own path in the expected
        // message.
        const std::string id = "bad/case" + std::to_string(index++);
        Write(id, c.body);
        const std::string file = (root / (id + ".json")).string();
        // The whole message is compared, so a change of wording in a loader must be made in the
        // table too.
        EXPECT_EQ(LoadError(id), file + ": " + c.error) << c.body;
    }
}

// A character is a "Model" on the rig; a hat, rigid, is a "Mesh" naming its file.
TEST_F(RenderAssetsTest, AModelFileLoadsAsAModelOnTheRigOrAsARigidMesh) {
    // A model refers to an armature, which is an animation asset, so those loaders are needed
    // besides the fixture's.
    anim::RegisterAnimationAssets(database);
    std::filesystem::create_directories(root / "characters");
    std::filesystem::create_directories(root / "rig");
    // The build defines this path to the game's own assets.
    const std::filesystem::path shipped = GAME_ASSETS_DIR;
    // The files are copied below the test's root, because the database resolves ids and "file"
    // members from there.
    std::filesystem::copy_file(shipped / "rig/humanoid.json", root / "rig/humanoid.json");
    std::filesystem::copy_file(shipped / "characters/skins/hero.glb", root / "characters/hero.glb");
    std::filesystem::copy_file(shipped / "characters/hats/cap.glb", root / "characters/cap.glb");
    Write(
        "characters/hero_model",
        R"({"type": "Model", "file": "characters/hero.glb", "armature": {"id": "rig/humanoid"}})");
    Write("characters/cap_mesh", R"({"type": "Mesh", "file": "characters/cap.glb"})");
    auto hero = database.Load<SkinnedMesh>("characters/hero_model");
    ASSERT_TRUE(hero) << hero.error();
    EXPECT_TRUE(hero.value()->skinned());
    // The count belongs to the shipped hero file, so exporting it with another set of joints
    // changes this number.
    EXPECT_EQ(hero.value()->inverseBindPoses.size(), 53u);
    auto cap = database.Load<Mesh>("characters/cap_mesh");
    ASSERT_TRUE(cap) << cap.error();
    // Just a lower bound, so the hat's model may change without breaking the test.
    EXPECT_GT(cap.value()->triangleCount(), 100);

    // The error is a std::string here because some messages contain the folder, known only at run
    // time.
    struct Case {
        const char* body;
        std::string error;
    };
    const std::string folder = (root / "characters").string();
    // A "Mesh" has no armature to bind to, so the skinned hero is refused there, while a "Model"
    // must name both its file and its rig. Parts and a file exclude each other.
    const Case cases[] = {
        {R"({"type": "Model", "armature": {"id": "rig/humanoid"}})",
         "member 'file': missing required field"},
        {R"({"type": "Model", "file": "characters/hero.glb"})",
         "member 'armature': missing required field"},
        {R"({"type": "Model", "file": "characters/gone.glb", "armature": {"id": "rig/humanoid"}})",
         "member 'file': " + folder + "/gone.glb: cannot be read"},
        {R"({"type": "Mesh", "file": "characters/hero.glb"})",
         "member 'file': " + folder +
             "/hero.glb: skin 0: a skinned model, but no rig to bind it to"},
        {R"({"type": "Mesh", "file": "characters/cap.glb", "parts": [{"shape": "box"}]})",
         "member 'file': a mesh is parts or a file, not both"},
    };
    // The ids run from bad/model0 upwards, one per case.
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "bad/model" + std::to_string(index++);
        Write(id, c.body);
        EXPECT_EQ(LoadError(id), (root / (id + ".json")).string() + ": " + c.error) << c.body;
    }
}

TEST_F(RenderAssetsTest, AWrittenFighterGetsItsBodyPartsOnItsBones) {
    Write("meshes/block", R"({"type": "Mesh", "parts": [{"shape": "box"}]})");
    Write("materials/skin", R"({"type": "Material", "shader": "Character"})");
    // The body parts name their bones, and the children supply objects with those names. The first
    // and third part are both on Spine, which tests that a bone used twice is listed once.
    Write("templates/fighter",
          R"({"type": "Template", "root": {"name": "Fighter", "components": [
                {"type": "SkinnedMeshRenderer", "fields": {
                  "materials": [{"id": "materials/skin"}],
                  "parts": [{"bone": "Spine", "mesh": {"id": "meshes/block"}, "scale": [0.6, 0.8, 0.3]},
                            {"bone": "Head", "mesh": {"id": "meshes/block"}, "position": [0, 0.25, 0]},
                            {"bone": "Spine", "mesh": {"id": "meshes/block"}, "position": [0, 0.5, 0]}]}}],
              "children": [{"name": "Hips", "children": [{"name": "Spine", "position": [0, 0.5, 0],
                "children": [{"name": "Head", "position": [0, 0.6, 0]}]}]}]}})");
    auto fighter = database.Load<assets::TemplateAsset>("templates/fighter");
    ASSERT_TRUE(fighter.ok()) << fighter.error();
    GameObject& object = assets::Instantiate(world, *fighter.value());
    ASSERT_TRUE(LoadRenderAssets(database, object).ok());

    auto* body = object.GetComponent<SkinnedMeshRenderer>();
    // Three parts use two bones, listed in the order in which parts first name them: Spine is 0
    // and Head is 1.
    ASSERT_EQ(body->boneCount(), 2);
    EXPECT_EQ(body->bone(0)->gameObject().name(), "Spine");
    EXPECT_EQ(body->bone(1)->gameObject().name(), "Head");
    ASSERT_EQ(body->parts().size(), 3u);
    // The third part reuses the first one's entry instead of adding another Spine.
    EXPECT_EQ(body->parts()[2].bone, 0);
    std::vector<DrawItem> draws;
    body->CollectDraws(draws);
    // Body parts are not merged: each is drawn as an item of its own.
    ASSERT_EQ(draws.size(), 3u);
    // A unit box scaled by 0.8 in y.
    EXPECT_NEAR(draws[0].worldBounds.size().y, 0.8f, 1e-5f);
    // The sum runs down the hierarchy: Spine at 0.5, Head 0.6 above it, and the part's own offset
    // of 0.25.
    EXPECT_NEAR(draws[1].worldBounds.center().y, 0.5f + 0.6f + 0.25f, 1e-5f);

    // Loading again replaces the parts rather than adding to them.
    ASSERT_TRUE(LoadRenderAssets(database, object).ok());
    // Adding would have left 6.
    EXPECT_EQ(body->parts().size(), 3u);

    // partAssets holds what the file said, and parts() what was built from it, so the change takes
    // effect at the next load.
    body->partAssets[1].bone = "Tail";
    const Result<void> missing = LoadRenderAssets(database, object);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "SkinnedMeshRenderer on 'Fighter': no bone 'Tail' below 'Fighter'");
}

TEST_F(RenderAssetsTest, AMissingMaterialFailsTheLoadAndLeavesTheEntryEmpty) {
    Write("meshes/crate", R"({"type": "Mesh", "parts": [{"shape": "box"}]})");
    GameObject& crate = world.CreateObject("Crate");
    crate.AddComponent<MeshFilter>().mesh.id = "meshes/crate";
    auto& renderer = crate.AddComponent<MeshRenderer>();
    // The first entry names a file that does not exist; the second names none at all.
    renderer.materialAssets = {{"materials/gone"}, {}};
    const Result<void> loaded = LoadRenderAssets(database, crate);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find("materials/gone"), std::string::npos) << loaded.error();
    // The failed material does not stop the mesh, which can still be fetched.
    EXPECT_NE(crate.GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    // The list keeps both entries, with null for the failed one, so later materials do not slip
    // into another slot.
    ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.sharedMaterial(), nullptr);
}

}  // namespace
}  // namespace engine::render
