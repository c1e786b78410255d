#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/character/copy_pose.h"
#include "game/character/wear_road_hats.h"
#include "skins_fixture.h"

namespace game::testing {
namespace {

using engine::LogLevel;

// A skin is loaded once; initiating again with it runs its initiation anew (the pose copier,
// layers and hat) on the same object, while another skin replaces it and releases the old one.
TEST_F(SkinsTest, ReloadingLoadsOnlyAnotherSkinAndAlwaysInitiates) {
    const struct {
        ESkin second;
        bool sameObject;
        int redInstances;
        int blueInstances;
    } cases[] = {{ESkin::Hero, true, 1, 0}, {ESkin::Shark, false, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.second));
        visuals_ = &MakeBody("Body " + std::to_string(static_cast<int>(c.second)));
        auto* loader = AddressableAssetsLoader::Instance();
        const int red = loader->TrackedInstances(kRed);
        const int blue = loader->TrackedInstances(kBlue);
        const int caps = loader->TrackedInstances(kCap);
        ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {}, {}, "hat_cap")).ok());
        SkinManager* first = Skin();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->transform().parent(), &visuals_->transform());
        first->copyPose->SetEnabled(false);

        ASSERT_TRUE(Await(visuals_->Initiate(c.second, {}, {0.5f}, "hat_helmet")).ok());
        Settle();
        ASSERT_NE(Skin(), nullptr);
        EXPECT_EQ(Skin() == first, c.sameObject);
        EXPECT_EQ(visuals_->CurrentSkin(), c.second);
        EXPECT_TRUE(Skin()->copyPose->isEnabled()) << "the copier is initiated again";
        EXPECT_EQ(Slot(0)->CurrentHatId(), "hat_helmet");
        EXPECT_EQ(HatsOn(*Skin()), std::vector<std::string>{"Helmet"});
        EXPECT_EQ(loader->TrackedInstances(kRed) - red, c.redInstances);
        EXPECT_EQ(loader->TrackedInstances(kBlue) - blue, c.blueInstances);
        EXPECT_EQ(loader->TrackedInstances(kCap) - caps, 0) << "the cap went with its slot or skin";

        // The skin's rig follows the body's from then on.
        engine::Transform* bodyHips = visuals_->charArmatureSetup->Bone("hips");
        bodyHips->SetLocalPosition({0.25f, 0.9f, 0});
        Frames(1);
        EXPECT_EQ(Skin()->transform().Find("root/hips")->localPosition(),
                  engine::Vector3(0.25f, 0.9f, 0));
    }
}

// Starting from a worn cap: what each request leaves in the head and face slots.
TEST_F(SkinsTest, AHatGoesIntoItsSlotAndEmptiesTheOthers) {
    const struct {
        std::string id;
        std::vector<std::string> hats;
        std::string headHat;
    } cases[] = {
        {"hat_unknown", {"Cap"}, "hat_cap"},  // no setup: the worn hats stay
        {"", {"Cap"}, "hat_cap"},             // the empty id is no hat either
        {"wear_hat_none", {}, "wear_hat_none"},
        {"hat_helmet", {"Helmet"}, "hat_helmet"},
        {"hat_glasses", {"Glasses"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        visuals_ = &MakeBody("Body " + c.id);
        ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {}, {}, "hat_cap")).ok());
        ASSERT_EQ(HatsOn(*Skin()), std::vector<std::string>{"Cap"});
        ASSERT_TRUE(Await(visuals_->EquipHat(c.id)).ok());
        Settle();
        EXPECT_EQ(HatsOn(*Skin()), c.hats);
        EXPECT_EQ(Slot(0)->CurrentHatId(), c.headHat);
        EXPECT_EQ(visuals_->CurrentHat(), c.id);
    }
}

// A hat whose template has a first child hides the hair under that plane; one without shows it.
// With the masked hair material the plane goes to the shader, otherwise the hair is switched
// off.
TEST_F(SkinsTest, ACutPlaneMasksTheHair) {
    const struct {
        ESkin skin;
        bool maskedMaterial;
    } skins[] = {{ESkin::Hero, false}, {ESkin::Shark, true}};
    for (const auto& s : skins) {
        SCOPED_TRACE(s.maskedMaterial);
        visuals_ = &MakeBody("Body " + std::to_string(s.maskedMaterial));
        ASSERT_TRUE(Await(visuals_->Initiate(s.skin, {}, {}, "hat_cap")).ok());
        HeroController* hero = Hero();
        ASSERT_NE(hero, nullptr);
        engine::render::Renderer* hair = hero->hairs.get();
        ASSERT_NE(hair, nullptr);
        const auto& material = hair->materials().front();

        for (const char* id : {"hat_helmet", "hat_cap", "hat_helmet"}) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(Await(visuals_->EquipHat(id)).ok());
            const bool masked = std::string(id) == "hat_helmet";
            EXPECT_EQ(hero->IsHairsMasked(), masked);
            if (!s.maskedMaterial) {
                EXPECT_EQ(hair->gameObject().activeSelf(), !masked);
                continue;
            }
            EXPECT_TRUE(hair->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(material->GetFloat("_HairMaskOpacity"), masked ? 1.0f : 0.0f);
            if (!masked) continue;
            const engine::Transform* plane = Slot(0)->CutPlaneTransform();
            ASSERT_NE(plane, nullptr);
            EXPECT_FALSE(plane->gameObject().activeSelf()) << "the plane is only a marker";
            // The plane 0.1 above and 0.05 before the hair, its normal the marker's down.
            const engine::Vector3 position = plane->position() - hair->transform().position();
            EXPECT_NEAR(position.y, 0.1f, 1e-5f);
            EXPECT_NEAR(position.z, 0.05f, 1e-5f);
            const engine::Vector3 normal =
                glm::normalize(plane->localRotation() * engine::Vector3(0, -1, 0));
            const engine::Vector4 expected(normal, -glm::dot(normal, position));
            const engine::Vector4 shown = material->GetVector("_HairMaskPlain");
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], 1e-5f) << i;
            EXPECT_LT(normal.y, -0.8f);
        }
    }
}

// A new skin starts with the layers and the hat the fighter had.
TEST_F(SkinsTest, SwitchingSkinKeepsLayersAndHat) {
    ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {EElement::Fire, EElement::Stone},
                                         {0.1f, 0.2f}, "hat_helmet"))
                    .ok());
    visuals_->SetElements(0.3f, 0.6f);
    ASSERT_TRUE(Await(visuals_->ReloadSkin(ESkin::Shark)).ok());
    Frames(240);
    ASSERT_NE(Skin(), nullptr);
    EXPECT_EQ(Skin()->gameObject().name(), "Blue");
    EXPECT_EQ(visuals_->Elements(), (std::vector<EElement>{EElement::Fire, EElement::Stone}));
    EXPECT_NEAR(Hero()->CurrentLayer01(), 0.3f, 1e-3f);
    EXPECT_NEAR(Hero()->CurrentLayer02(), 0.6f, 1e-3f);
    EXPECT_EQ(HatsOn(*Skin()), std::vector<std::string>{"Helmet"});
    EXPECT_TRUE(Hero()->IsHairsMasked());
    EXPECT_EQ(visuals_->transform().childCount(), 2) << "the rig's root and one skin";
}

// A hat asked for while another skin is on its way goes on that skin, and the request ends
// with it rather than waiting for ever on the skin being replaced.
TEST_F(SkinsTest, AHatAskedForDuringASkinChangeGoesOnTheNewSkin) {
    ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {}, {}, "hat_cap")).ok());
    const auto reloaded = visuals_->ReloadSkin(ESkin::Shark);
    const auto equipped = visuals_->EquipHat("hat_helmet");
    EXPECT_TRUE(Await(equipped).ok());
    EXPECT_TRUE(Await(reloaded).ok());
    Settle();
    ASSERT_NE(Skin(), nullptr);
    EXPECT_EQ(Skin()->gameObject().name(), "Blue");
    EXPECT_EQ(HatsOn(*Skin()), std::vector<std::string>{"Helmet"});
}

// A skin that cannot be worn fails the request with one warning; the skin worn stays on, and a
// fighter that wore none keeps none.
TEST_F(SkinsTest, ASkinThatCannotBeLoadedKeepsTheSkinWorn) {
    const struct {
        ESkin skin;
        bool woreOne;
    } cases[] = {{kBroken, true}, {kWithoutSetup, true}, {kBroken, false}, {kWithoutSetup, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.skin)) + (c.woreOne ? " worn" : " none"));
        visuals_ = &MakeBody("Body");
        SkinManager* worn = nullptr;
        if (c.woreOne) {
            ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {}, {}, "hat_cap")).ok());
            worn = Skin();
        }
        log_.Clear();
        const auto reloaded = Await(visuals_->ReloadSkin(c.skin));
        Settle();
        EXPECT_FALSE(reloaded.ok());
        EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
        EXPECT_EQ(Skin(), worn);
        EXPECT_EQ(visuals_->CurrentSkin(), c.woreOne ? ESkin::Hero : ESkin::None);
        if (worn) {
            EXPECT_FALSE(worn->gameObject().isDestroying());
            EXPECT_EQ(HatsOn(*worn), std::vector<std::string>{"Cap"});
        }
        EXPECT_EQ(AddressableAssetsLoader::Instance()->TrackedInstances({"templates/skins/broken"}),
                  0);
    }
}

// Requests that overlap: whichever load ends last, the hat asked for last is the one worn, and
// every other hat made on the way is destroyed and released.
TEST_F(SkinsTest, OverlappingHatRequestsLeaveTheLastOne) {
    const struct {
        std::string first;
        std::string second;
        std::string worn;
    } cases[] = {
        {"hat_helmet", "hat_glasses", "Glasses"},  // other slots, loaded alike
        {"hat_glasses", "hat_helmet", "Helmet"},
        {"hat_helmet", "hat_cap", "Cap"},  // the cap is loaded already and ends first
        {"hat_cap", "wear_hat_none", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        visuals_ = &MakeBody("Body " + c.first + c.second);
        ASSERT_TRUE(Await(visuals_->Initiate(ESkin::Hero, {}, {}, "hat_cap")).ok());
        auto* loader = AddressableAssetsLoader::Instance();
        const int caps = loader->TrackedInstances(kCap);
        const int helmets = loader->TrackedInstances(kHelmet);
        const int glasses = loader->TrackedInstances(kGlasses);
        CharSlotsController& slots = *Skin()->slotsController.get();
        const auto first = slots.EquipHat(c.first);
        const auto second = slots.EquipHat(c.second);
        EXPECT_TRUE(Await(first).ok());
        EXPECT_TRUE(Await(second).ok());
        Settle();
        const std::vector<std::string> expected =
            c.worn.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.worn};
        EXPECT_EQ(HatsOn(*Skin()), expected);
        // The cap worn at first is taken off unless a cap is worn at the end.
        EXPECT_EQ(loader->TrackedInstances(kCap) - caps, c.worn == "Cap" ? 0 : -1);
        EXPECT_EQ(loader->TrackedInstances(kHelmet) - helmets, c.worn == "Helmet" ? 1 : 0);
        EXPECT_EQ(loader->TrackedInstances(kGlasses) - glasses, c.worn == "Glasses" ? 1 : 0);
    }
}

// The road's hat pick-up shows the hats fighters wear; "no hat" and unknown ids have no model.
TEST_F(SkinsTest, TheRoadsHatModelsAreTheWornHats) {
    auto& models = world_->CreateObject("Road Hats").AddComponent<WearRoadHats>();
    const struct {
        std::string id;
        bool hasHat;
    } cases[] = {
        {"hat_cap", true}, {"hat_helmet", true}, {"wear_hat_none", false}, {"hat_x", false}};
    for (const auto& c : cases) EXPECT_EQ(models.HasHat(c.id), c.hasHat) << c.id;

    auto& stand = world_->CreateObject("Stand");
    const auto made = Await(models.LoadHat("hat_helmet", stand.transform()));
    ASSERT_TRUE(made.ok()) << made.error();
    ASSERT_TRUE(made.value());
    EXPECT_EQ(made.value()->name(), "Helmet");
    EXPECT_EQ(made.value()->transform().parent(), &stand.transform());
    auto* loader = AddressableAssetsLoader::Instance();
    EXPECT_EQ(loader->TrackedInstances(kHelmet), 1);
    world_->Destroy(stand);
    Settle();
    EXPECT_EQ(loader->TrackedInstances(kHelmet), 0) << "released with the model";
    EXPECT_FALSE(Await(models.LoadHat("wear_hat_none", visuals_->transform())).ok());
}

// The skins' and hats' lists refuse what a lookup could not tell apart.
TEST(SkinsDataTest, RepeatedEntriesAreRefusedNamingTheMember) {
    SkinsDataSetup skins;
    skins.skins = {{ESkin::Hero, {"templates/skins/a"}}, {ESkin::Hero, {"templates/skins/b"}}};
    const auto skinsBuilt = skins.BuildSkinsList();
    ASSERT_FALSE(skinsBuilt.ok());
    EXPECT_NE(skinsBuilt.error().find("skins[1]"), std::string::npos) << skinsBuilt.error();

    const struct {
        std::vector<WearHatSetup> setups;
        std::string member;
    } cases[] = {
        {{{"hat_cap", 0, {}}, {"hat_cap", 0, {}}}, "wearSetups[1]"},
        {{{"", 0, {}}}, "wearSetups[0].id"},
        {{{"hat_cap", -1, {}}}, "wearSetups[0].slotIndex"},
    };
    for (const auto& c : cases) {
        WearHatDataSetup wear;
        wear.wearSetups = c.setups;
        const auto built = wear.BuildWearList();
        ASSERT_FALSE(built.ok()) << c.member;
        EXPECT_NE(built.error().find(c.member), std::string::npos) << built.error();
    }
}

}  // namespace
}  // namespace game::testing
