/*
 * Builds the scene for the skin and hat tests: JSON templates, the game content over them, the
 * loader, both libraries and a first body. A test starts a request on visuals_, passes its task to
 * Await to run frames until the load ends, calls Settle so that replaced objects are gone, and
 * looks at the outcome through Skin, Hero, Slot and HatsOn. The first three of these read
 * visuals_, so a test that makes another body must point visuals_ at it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "game/character/char_armature_setup.h"
#include "game/character/char_head_slot.h"
#include "game/character/char_slots_controller.h"
#include "game/character/char_visual_manager.h"
#include "game/character/hero_controller.h"
#include "game/character/skin_manager.h"
#include "game/character/skins_library.h"
#include "game/character/wear_library.h"
#include "game/scenes/addressable_assets_loader.h"
#include "tests/game/scenes/scenes_fixture.h"

namespace game::testing {

// A fighter's body (a two-bone rig) in a scene with the loader and the skins and wear
// libraries over small templates: two skins with a head slot and a face slot and hair, a skin
// whose template cannot be made, and hats with and without a cut plane.
class SkinsTest : public ScenesTest {
protected:
    inline static const engine::assets::TemplateRef kRed{"templates/skins/red"};
    inline static const engine::assets::TemplateRef kBlue{"templates/skins/blue"};
    inline static const engine::assets::TemplateRef kCap{"templates/hats/cap"};
    inline static const engine::assets::TemplateRef kHelmet{"templates/hats/helmet"};
    inline static const engine::assets::TemplateRef kGlasses{"templates/hats/glasses"};
    static constexpr ESkin kBroken = ESkin::Pig;  // its template does not load
    // Left out of the skins list below, so there is no template to load at all.
    static constexpr ESkin kWithoutSetup = ESkin::Bear;

    SkinsTest() {
        WriteAsset("materials/hair", R"({"type": "Material", "shader": "Character"})");
        WriteSkin(kRed.id, "Red", false);
        WriteSkin(kBlue.id, "Blue", true);
        WriteAsset("templates/skins/broken",
                   R"({"type": "Template", "root": {"name": "Broken",
                       "components": [{"type": "NoSuchComponent"}]}})");
        WriteAsset(kCap.id, R"({"type": "Template", "root": {"name": "Cap"}})");
        // The cut plane is the helmet's first child, tilted 30 degrees about x: its down direction
        // then has y = -cos 30, about -0.87.
        WriteAsset(kHelmet.id, R"({"type": "Template", "root": {"name": "Helmet",
            "children": [{"name": "Cut Plane", "position": [0, 0.1, 0.05],
                          "rotation": [30, 0, 0]}]}})");
        WriteAsset(kGlasses.id, R"({"type": "Template", "root": {"name": "Glasses"}})");
        content_ = &InstallGameContent();

        world_->CreateObject("Loader").AddComponent<AddressableAssetsLoader>();
        auto& libraries = world_->CreateObject("Libraries");
        auto skins = std::make_shared<SkinsDataSetup>();
        skins->skins = {
            {ESkin::Hero, kRed}, {ESkin::Shark, kBlue}, {kBroken, {"templates/skins/broken"}}};
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(skins->BuildSkinsList().ok());
        libraries.AddComponent<SkinsLibrary>().SetSkinsDataSetup(skins);
        auto wear = std::make_shared<WearHatDataSetup>();
        // The number is the slot index: 0 is the head slot and 1 the face slot, in the order
        // WriteSkin lists them in hatHeadSlots. The no-hat entry exists but has an empty template,
        // which sets it apart from an unknown id, for which there is no entry.
        wear->wearSetups = {{"wear_hat_none", 0, {}},
                            {"hat_cap", 0, kCap},
                            {"hat_helmet", 0, kHelmet},
                            {"hat_glasses", 1, kGlasses}};
        EXPECT_TRUE(wear->BuildWearList().ok());
        libraries.AddComponent<WearLibrary>().SetWearHatDataSetup(wear);

        visuals_ = &MakeBody("Body");
    }

    // A body with a root and hips bone and the visual manager that follows them.
    CharVisualManager& MakeBody(const std::string& name) {
        auto& body = world_->CreateObject(name);
        auto& rig = body.AddComponent<CharArmatureSetup>();
        auto& root = world_->CreateObject("root", &body.transform());
        auto& hips = world_->CreateObject("hips", &root.transform());
        // The body's hips stand at 1 and the skins' own at 0.5, so the two rigs differ until the
        // pose is copied.
        hips.transform().SetLocalPosition({0, 1, 0});
        rig.SetBone("root", &root.transform());
        rig.SetBone("hips", &hips.transform());
        auto& visuals = body.AddComponent<CharVisualManager>();
        visuals.charArmatureSetup.Bind(body);
        return visuals;
    }

    // Frames until the task is done (a load takes a few); its outcome.
    template <class T>
    engine::Result<T> Await(const engine::Task<T>& task) {
        // A task that is already done costs no frame. One still running after 30 frames fails the
        // test and comes back as an error, so its result is not read early.
        for (int frame = 0; frame < 30 && !task.isDone(); ++frame) Frames(1);
        EXPECT_TRUE(task.isDone());
        return task.isDone() ? task.result() : engine::Result<T>(engine::Error{"not done"});
    }
    void Settle() { Frames(3); }

    SkinManager* Skin() const { return visuals_->Skin(); }
    HeroController* Hero() const { return Skin() ? Skin()->heroController.get() : nullptr; }
    // Null while no skin is worn. The index must be 0 or 1 for the skins written here, which have
    // two slots.
    CharHeadSlot* Slot(int index) const {
        CharSlotsController* slots = Skin() ? Skin()->slotsController.get() : nullptr;
        return slots ? slots->hatHeadSlots[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // The hats made under the skin, by name, whatever slot holds them.
    std::vector<std::string> HatsOn(const SkinManager& skin) const {
        std::vector<std::string> hats;
        for (const char* slotName : {"Head Slot", "Face Slot"}) {
            engine::Transform* slot = skin.transform().Find(slotName);
            if (slot == nullptr) continue;
            for (engine::Transform* child : slot->children()) {
                const std::string& name = child->gameObject().name();
                // The hair sits in the head slot beside the hats, so it is left out by name. A hat
                // taken off can still be among the children until its destruction is carried out,
                // hence the second check.
                if (name != "Hair" && !child->gameObject().isDestroying()) hats.push_back(name);
            }
        }
        return hats;
    }

    GameContent* content_ = nullptr;
    CharVisualManager* visuals_ = nullptr;

private:
    // Asset types are registered while the content is still owned here. Install takes the
    // ownership, so the reference returned comes from Installed() and not from the emptied
    // pointer. The latency of 2 frames keeps loads from ending at once, which lets tests overlap
    // requests.
    GameContent& InstallGameContent() {
        auto content = std::make_unique<GameContent>(
            *world_,
            GameContentSettings{
                .assetsRoot = root_, .sceneLoad = {}, .addressables = {.latencyFrames = 2}});
        app::RegisterGameAssetTypes(content->database());
        GameContent::Install(std::move(content));
        return *GameContent::Installed();
    }

    // Writes a skin whose parts refer to each other by paths that start with its name. For "Red",
    // at("") gives {"path": "Red"} and at("root/hips") gives {"path": "Red/root/hips"}, so the
    // paths and the child names below must change together. Apart from the name, maskedHair is the
    // only difference between two skins.
    void WriteSkin(const std::string& id, const std::string& name, bool maskedHair) const {
        const auto at = [&](const std::string& child) {
            return R"({"path": ")" + name + (child.empty() ? "" : "/" + child) + R"("})";
        };
        WriteAsset(id, R"({"type": "Template", "root": {"name": ")" + name + R"(",
            "components": [
              {"type": "SkinManager", "fields": {"copyPose": )" +
                           at("") + R"(, "heroController": )" + at("") + R"(,
                                                 "slotsController": )" +
                           at("") + R"(}},
              {"type": "CopyPose", "fields": {"copyTo": )" +
                           at("") + R"(}},
              {"type": "CharArmatureSetup", "fields": {"root": )" +
                           at("root") + R"(, "hips": )" + at("root/hips") + R"(}},
              {"type": "HeroController", "fields": {"hairs": )" +
                           at("Head Slot/Hair") + R"(, "isMaskedMaterialUsed": )" +
                           (maskedHair ? "true" : "false") +
                           R"(}},
              {"type": "CharSlotsController", "fields": {"heroController": )" +
                           at("") + R"(, "hatHeadSlots": [)" + at("Head Slot") + ", " +
                           at("Face Slot") +
                           R"(]}}],
            "children": [
              {"name": "root", "children": [{"name": "hips", "position": [0, 0.5, 0]}]},
              {"name": "Head Slot", "position": [0, 1.8, 0],
               "components": [{"type": "CharHeadSlot"}],
               "children": [{"name": "Hair", "components": [
                 {"type": "MeshRenderer", "fields": {"materials": [{"id": "materials/hair"}]}}]}]},
              {"name": "Face Slot", "position": [0, 1.7, 0.1],
               "components": [{"type": "CharHeadSlot"}]}]}})");
    }
};

}  // namespace game::testing
