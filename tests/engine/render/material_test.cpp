/*
 * Checks where a shader property's value comes from. A Material stores only the values set on it
 * and falls back to its shader's defaults, then to zero. A MeshRenderer refers to shared materials
 * and swaps in private copies once material() or materials() is called. PropertyLookup joins
 * everything for drawing, in the order property block, material, globals, shader default. Tests on
 * the renderer use a small world with one object; the others need only a Material.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/property_lookup.h"

namespace engine::render {
namespace {

TEST(MaterialTest, ReadsOwnValueElseShaderDefaultElseZero) {
    Material material("Character", "Body");
    material.SetFloat("_Layer_Amount_01", 0.4f);
    material.SetFloat("_Custom", 2.0f);

    struct Case {
        const char* name;
        float expected;
    };
    // Two names were set above. _Layer_Amount_02, _LodFade and _Layer_MaskPower_02 come from the
    // shader's defaults of 0, 1 and 1, and _NotThere, known to neither, reads as 0.
    for (const Case& c :
         {Case{"_Layer_Amount_01", 0.4f}, Case{"_Custom", 2.0f}, Case{"_Layer_Amount_02", 0.0f},
          Case{"_LodFade", 1.0f}, Case{"_Layer_MaskPower_02", 1.0f}, Case{"_NotThere", 0.0f}}) {
        EXPECT_FLOAT_EQ(material.GetFloat(c.name), c.expected) << c.name;
    }
    EXPECT_TRUE(material.HasProperty("_Layer_Amount_02"));  // declared by the shader
    EXPECT_TRUE(material.HasProperty("_Custom"));           // set here
    EXPECT_FALSE(material.HasProperty("_NotThere"));
    // Only the two set values are stored: reading a default does not add an entry.
    EXPECT_EQ(material.properties().size(), 2);
}

TEST(MaterialTest, EachKindReadsBackAndAbsentKindsReadAsTheirZero) {
    Material material("Lit");
    material.SetColor("_MainColor", Color{1, 0, 0, 1});
    material.SetVector("_Wind", Vector4{1, 2, 3, 4});
    material.SetTexture("_MainTex", "fire_pattern");

    EXPECT_EQ(material.GetColor("_MainColor"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(material.GetVector("_Wind"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(material.GetTexture("_MainTex"), "fire_pattern");
    // A colour is four floats to a shader, and so is a vector.
    EXPECT_EQ(material.GetVector("_MainColor"), (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(material.GetColor("_Wind"), (Color{1, 2, 3, 4}));
    // A float or a texture is not.
    EXPECT_EQ(material.GetFloat("_MainTex"), 0.0f);
    // Asking for the wrong kind gives that kind's zero, an empty name for a texture, and does not
    // fail.
    EXPECT_EQ(material.GetTexture("_Wind"), "");
    // The zero colour has alpha 0, so it is transparent and not opaque black.
    EXPECT_EQ(material.GetColor("_Absent"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(material.GetVector("_Absent"), Vector4(0.0f));
}

TEST(MaterialTest, SettingANameAgainReplacesItsValueAndKind) {
    Material material("Unlit");
    material.SetFloat("_Value", 1.0f);
    // Properties are keyed by name alone, so a colour pushes out the float of the same name and
    // reading it as a float gives 0 again.
    material.SetColor("_Value", Color{0, 1, 0, 1});
    EXPECT_EQ(material.properties().size(), 1);
    EXPECT_EQ(material.GetFloat("_Value"), 0.0f);
    EXPECT_EQ(material.GetColor("_Value"), (Color{0, 1, 0, 1}));
}

TEST(MaterialTest, TexturesCarryTheirTilingUnderTheSTName) {
    Material material("Character");
    // The first two numbers are the scale and the last two the offset, so the default repeats the
    // texture once, unshifted.
    EXPECT_EQ(material.GetTextureScaleOffset("_Layer_Texture_01"), (Vector4{1, 1, 0, 0}));
    // Stored as an ordinary vector under the texture's name plus "_ST", which is why GetVector can
    // read it back.
    material.SetTextureScaleOffset("_Layer_Texture_01", Vector4{2, 3, 0.5f, 0});
    EXPECT_EQ(material.GetVector("_Layer_Texture_01_ST"), (Vector4{2, 3, 0.5f, 0}));
    // A texture no shader declares still tiles once.
    EXPECT_EQ(material.GetTextureScaleOffset("_Unknown"), (Vector4{1, 1, 0, 0}));
}

TEST(MaterialTest, BuiltinShadersDeclareTheLayerSetsOfTheBody) {
    const Shader* body = FindShader("Character");
    ASSERT_NE(body, nullptr);
    for (const char* n : {"01", "02"}) {
        // The prefix is a std::string so that adding n joins text. With 19 prefixes and two sets,
        // 38 names are checked.
        for (const std::string prefix :
             {"_Layer_Amount_", "_LayerLit_Amount_", "_Layer_Texture_", "_Layer_FirstColor_",
              "_Layer_SecondColor_", "_Layer_BGColor_", "_Layer_FirstScaleSpeed_",
              "_Layer_SecondScaleSpeed_", "_Layer_MaskPower_", "_Layer_AddAlpha_",
              "_Layer_MaskColorPower_", "_Layer_ColorAlphaAmount_", "_Layer_ShadeAmount_",
              "_LayerLit_Texture_", "_LayerLit_SecondTexture_", "_LayerLit_Color_",
              "_LayerLit_AddColor_", "_LayerLit_MaskPower_", "_LayerLit_AddAlpha_"}) {
            EXPECT_TRUE(body->Declares(prefix + n)) << prefix + n;
        }
        EXPECT_TRUE(body->Declares(std::string("_LayerLit_Texture_") + n + "_ST"));
    }
    EXPECT_EQ(FindShader("NoSuchShader"), nullptr);
    // A material may name a shader that does not exist. It has no defaults then, so _LodFade reads
    // 0 here, where the Character shader gives 1.
    Material orphan("NoSuchShader");
    EXPECT_EQ(orphan.shader(), nullptr);
    EXPECT_EQ(orphan.GetFloat("_LodFade"), 0.0f);
}

TEST(MaterialTest, InstanceCopiesValuesAndThenGoesItsOwnWay) {
    Material shared("Lit", "Road");
    shared.SetFloat("_Specular", 0.25f);
    // The copy takes over values and shader but gets a marked name; afterwards a change to one
    // does not reach the other.
    const auto instance = shared.Instantiate();
    EXPECT_EQ(instance->name(), "Road (Instance)");
    EXPECT_EQ(instance->shaderName(), "Lit");
    EXPECT_FLOAT_EQ(instance->GetFloat("_Specular"), 0.25f);
    instance->SetFloat("_Specular", 0.75f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Specular"), 0.25f);
}

// The world must be declared before the renderer, since members are initialised in order and the
// renderer is created inside that world.
class RendererMaterialTest : public ::testing::Test {
protected:
    World world;
    MeshRenderer& renderer = world.CreateObject("Pickup").AddComponent<MeshRenderer>();
    std::shared_ptr<Material> shared = std::make_shared<Material>("Lit", "Fire");
};

TEST_F(RendererMaterialTest, OwnMaterialIsMadeOnceOnFirstUseAndLeavesTheSharedOneAlone) {
    auto& other = world.CreateObject("Other").AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    other.SetSharedMaterial(shared);
    EXPECT_FALSE(renderer.IsOwnMaterial(0));

    // The call has a side effect: it copies the shared material and puts the copy in the
    // renderer's first slot, so sharedMaterial() returns the copy too. Code that only wants to
    // read should ask for sharedMaterial(), or the renderer stops sharing.
    Material* own = renderer.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(renderer.material(), own);  // the same copy from then on
    EXPECT_EQ(renderer.sharedMaterial().get(), own);
    EXPECT_TRUE(renderer.IsOwnMaterial(0));
    own->SetColor("_MainColor", Color{1, 0, 0, 1});
    // The shared material never had this colour set, so it still reads the Lit shader's white.
    EXPECT_EQ(shared->GetColor("_MainColor"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(other.sharedMaterial(), shared);

    // Assigning shared materials drops the private copy and its own mark, so a later material()
    // would start from the shared one again.
    renderer.SetSharedMaterials({shared});
    EXPECT_FALSE(renderer.IsOwnMaterial(0));
    EXPECT_EQ(renderer.sharedMaterial(), shared);
}

TEST_F(RendererMaterialTest, MaterialsInstantiatesEveryEntryAndSkipsEmptyOnes) {
    // The same material appears twice on purpose: each slot gets a copy of its own. The empty slot
    // stays in place, so slot numbers do not shift.
    renderer.SetSharedMaterials({shared, nullptr, shared});
    const auto& own = renderer.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], shared);
    EXPECT_NE(own[0], own[2]);
    // material() is slot 0 of the same list and reuses the copy already made there.
    EXPECT_EQ(renderer.material(), renderer.materials()[0].get());
    // A renderer with no materials has nothing to copy and returns null, so callers need to check.
    EXPECT_EQ(world.CreateObject("Bare").AddComponent<MeshRenderer>().material(), nullptr);
}

TEST_F(RendererMaterialTest, PropertyBlockBeatsMaterialWhichBeatsGlobalsWhichBeatDefaults) {
    shared->SetFloat("_Specular", 0.5f);
    MaterialPropertyBlock block;
    block.SetColor("_MainColor", Color{0, 0, 1, 1});
    renderer.SetSharedMaterial(shared);
    renderer.SetPropertyBlock(block);
    PropertySheet globals;
    globals.SetFloat("_Specular", 0.9f);
    globals.SetColor("_IndirectLight", Color{0.2f, 0.2f, 0.2f, 1});
    // The same name is set in the block as well, so this green must lose to the block's blue.
    // _IndirectLight is set in the globals alone, which lets the global value through.
    globals.SetColor("_MainColor", Color{0, 1, 0, 1});

    MaterialPropertyBlock read;
    // The block is handed back through the caller's object, replacing its contents. After
    // ClearPropertyBlock the same call has to leave it empty, not holding the earlier colour.
    renderer.GetPropertyBlock(read);
    const PropertyLookup lookup(*shared, &read, &globals);
    EXPECT_EQ(lookup.GetColor("_MainColor"), (Color{0, 0, 1, 1}));               // block
    EXPECT_FLOAT_EQ(lookup.GetFloat("_Specular"), 0.5f);                         // material
    EXPECT_EQ(lookup.GetColor("_IndirectLight"), (Color{0.2f, 0.2f, 0.2f, 1}));  // global
    EXPECT_FLOAT_EQ(lookup.GetFloat("_LodFade"), 1.0f);                          // default
    EXPECT_EQ(lookup.GetTexture("_MainTex"), "white");
    EXPECT_EQ(shared->GetColor("_MainColor"), (Color{1, 1, 1, 1}));  // untouched by the block

    renderer.ClearPropertyBlock();
    renderer.GetPropertyBlock(read);
    EXPECT_TRUE(read.empty());
    // Null is allowed for the block and for the globals; the lookup then skips that level and
    // reaches the shader's default.
    EXPECT_EQ(PropertyLookup(*shared, nullptr, nullptr).GetColor("_MainColor"),
              (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine::render
