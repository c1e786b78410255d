/*
 * Checks what the skins room shows for each view it can be asked for: the chests, a figure in a
 * skin, and a hat. The room draws through its own cameras into one texture, so the tests ask the
 * controller for a view, step the world, and then gather a frame and count the views that target
 * this texture. Skins and hats are loaded over several frames and need Settle before they are
 * looked at, while the chest views are there after one step. Hiding the room has to undo all of
 * it, including a load still under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_scene.h"
#include "game/character/skins_library.h"
#include "game/character/wear_library.h"
#include "game/room/skin_rotation.h"
#include "game/room/skins_room_controller.h"
#include "game/scenes/addressable_assets_loader.h"
#include "tests/game/shipped_content.h"

namespace game::testing {
namespace {

// The shipped room placed in a world with the shipped content, as a level scene holds it.
class SkinsRoomTest : public ::testing::Test {
protected:
    SkinsRoomTest() : content_(world_) {
        // What a level scene brings beside the room: the loader and the skins and hats.
        engine::GameObject& libraries = world_.CreateObject("Libraries");
        // The object stays inactive until both ids are set, so the libraries are first active with
        // their data named. They also have to exist before the room is placed and stepped.
        libraries.SetActive(false);
        libraries.AddComponent<AddressableAssetsLoader>();
        libraries.AddComponent<SkinsLibrary>().skinsDataSetup.id = "skins/skins_data";
        libraries.AddComponent<WearLibrary>().wearHatDataSetup.id = "skins/wear_hats_data";
        libraries.SetActive(true);
        EXPECT_TRUE(content_.Place("templates/room/skins_room"));
        world_.Step(0.02f);
        // Taken after the step that follows the placing. It stays null if the room did not come
        // up, which the first test checks.
        room_ = SkinsRoomController::Instance();
    }

    // The room cameras the frame would draw, and how many things they see in all.
    struct Drawn {
        int cameras = 0;
        int draws = 0;
    };
    // Gathers a whole frame but counts just the views drawn into the room's texture; a camera that
    // is switched off or has lost its target adds nothing.
    Drawn DrawnIntoRoomTexture() {
        Drawn drawn;
        const auto frame = engine::render::RenderScene(world_).Gather(720, 1280);
        for (const auto& view : frame.views) {
            if (view.camera->targetTexture != room_->Texture()) continue;
            ++drawn.cameras;
            drawn.draws += static_cast<int>(view.draws.size());
        }
        return drawn;
    }

    // A missing object counts as inactive, so a check that expects it to be shown fails instead of
    // crashing.
    bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }

    // Loads finish over a few frames.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) world_.Step(0.02f);
    }

    // Declared before content_, which is built from it; members are destroyed in reverse order, so
    // the world also outlives the content.
    engine::World world_;
    ShippedContent content_;
    SkinsRoomController* room_ = nullptr;
};

TEST_F(SkinsRoomTest, TheRoomDrawsNothingUntilAViewIsAsked) {
    ASSERT_NE(room_, nullptr);
    EXPECT_EQ(room_->Texture()->name, "skins_room");
    const Drawn drawn = DrawnIntoRoomTexture();
    EXPECT_EQ(drawn.cameras, 0);
}

TEST_F(SkinsRoomTest, EachChestViewShowsItsChestPlayingItsState) {
    struct Case {
        const char* name;
        void (SkinsRoomController::*show)();
        bool idleShown;
        const char* state;
    };
    // Both views are asked of the same room, one after the other, so the second round also proves
    // that the idle chest goes away when the opening one comes.
    for (const Case& c :
         {Case{"idle", &SkinsRoomController::ShowChestIdle, true, "Idle"},
          Case{"opening", &SkinsRoomController::ShowChestOpening, false, "Opening_01"}}) {
        SCOPED_TRACE(c.name);
        (room_->*c.show)();
        world_.Step(0.02f);
        EXPECT_EQ(Active(room_->chestIdleObject.get()), c.idleShown);
        EXPECT_EQ(Active(room_->chestOpeningObject.get()), !c.idleShown);
        EXPECT_FALSE(Active(room_->skinObject.get()));
        const auto* animator = c.idleShown ? room_->chestIdle.get() : room_->chestOpening.get();
        ASSERT_NE(animator, nullptr);
        // The state is read from the animator of the chest that is shown, after one step has let
        // it start playing.
        EXPECT_EQ(animator->CurrentStateName(0), c.state);
        const Drawn drawn = DrawnIntoRoomTexture();
        EXPECT_EQ(drawn.cameras, 1);
        EXPECT_GT(drawn.draws, 0) << "the chest camera sees the chest";
    }
}

TEST_F(SkinsRoomTest, TheSkinViewShowsTheFigureInTheSkinFacingTheCamera) {
    room_->ShowSkinCamera(ESkin::Shark, false);
    Settle();
    engine::GameObject* stand = room_->skinObject.get();
    ASSERT_TRUE(Active(stand));
    // Half a turn from +z, which brings the figure round to face the camera.
    EXPECT_NEAR(engine::math::EulerAngles(stand->transform().localRotation()).y, 180.0f, 1e-3);
    const auto* model = stand->GetComponentInChildren<engine::render::ModelRenderer>();
    ASSERT_NE(model, nullptr);
    // The renderer sits on a child of the skin's own object, so the skin is recognised by the name
    // of the parent.
    EXPECT_EQ(model->gameObject().transform().parent()->gameObject().name(), "Shark");
    const Drawn drawn = DrawnIntoRoomTexture();
    EXPECT_EQ(drawn.cameras, 1);
    EXPECT_GT(drawn.draws, 0);
}

// A screen that asked for a skin and then made way for the next one (the new-skin screen before
// the chest game) hides the room mid-load: the stopped load is no fault worth a warning.
TEST_F(SkinsRoomTest, ASkinStillLoadingWhenTheRoomHidesIsDroppedQuietly) {
    // Created after the room is up, so warnings from placing it are not counted.
    engine::LogCapture log;
    room_->ShowSkinCamera(ESkin::Shark, false);
    // No frame runs between the two calls, so the load is still pending when the room hides. The
    // frames that follow give a late result its chance to turn up wrongly.
    room_->HideCamera();
    Settle();
    EXPECT_FALSE(Active(room_->skinObject.get()));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(DrawnIntoRoomTexture().cameras, 0);
}

TEST_F(SkinsRoomTest, ShowingAHatTwiceInARowLeavesExactlyOneHat) {
    room_->ShowHat("hat_viking");
    // Asked for before the first hat had a frame to load, so the later request has to win. The cap
    // further down covers the other case, a hat that already stands and must be replaced.
    room_->ShowHat("hat_chef");
    Settle();
    const auto& hats = room_->hatRoot->transform().children();
    ASSERT_EQ(hats.size(), 1u);
    EXPECT_EQ(hats.front()->gameObject().name(), "Chef");
    room_->ShowHat("hat_cap");
    Settle();
    ASSERT_EQ(room_->hatRoot->transform().children().size(), 1u);
    EXPECT_EQ(room_->hatRoot->transform().children().front()->gameObject().name(), "Cap");
}

// Hats differ twofold in size; in the room each fills the hat camera's picture alike.
TEST_F(SkinsRoomTest, EveryHatIsShownAtOneSizeCentredOnItsRoot) {
    // Zero means not measured yet: the first hat sets the size and the others are held against it.
    float framed = 0.0f;
    for (const char* id : {"hat_cap", "hat_wizard", "hat_cowboy", "hat_party"}) {
        SCOPED_TRACE(id);
        room_->ShowHat(id);
        Settle();
        const auto& hats = room_->hatRoot->transform().children();
        ASSERT_EQ(hats.size(), 1u);
        const engine::Transform& hat = *hats.front();
        const auto* filter = hat.gameObject().GetComponent<engine::render::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh());
        const engine::render::Bounds& bounds = filter->sharedMesh()->bounds;
        // The mesh's own size times the scale given to the hat. A mesh 0.4 across at scale 2 and
        // one 0.8 across at scale 1 both come out at 0.8.
        const engine::Vector3 size = bounds.size() * hat.localScale();
        const float largest = std::max({size.x, size.y, size.z});
        if (framed == 0.0f) framed = largest;
        EXPECT_NEAR(largest, framed, 1e-4f);
        // The hat's position has to cancel the scaled offset of its mesh: a centre 0.3 up at scale
        // 2 needs a position of -0.6.
        const engine::Vector3 centre = hat.localPosition() + bounds.center() * hat.localScale();
        EXPECT_NEAR(glm::length(centre), 0.0f, 1e-4f);
    }
    // Equal sizes alone would also pass if the hats were all shrunk to nothing.
    EXPECT_GT(framed, 0.5f);
}

TEST_F(SkinsRoomTest, HidingSwitchesEveryCameraOffAndClearsItsTarget) {
    room_->ShowChestIdle();
    room_->HideCamera();
    // All three cameras are checked although just the chest view was shown, so hiding may not
    // depend on which view was last.
    for (const auto* camera :
         {room_->roomCameraSkin.get(), room_->roomCameraChest.get(), room_->roomCameraHat.get()}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->enabled());
        EXPECT_EQ(camera->targetTexture, nullptr);
    }
    EXPECT_FALSE(Active(room_->chestIdleObject.get()));
    EXPECT_EQ(DrawnIntoRoomTexture().cameras, 0);
}

TEST_F(SkinsRoomTest, ADragTurnsTheFighterAgainstItAtHalfADegreePerPixel) {
    auto& picture = world_.CreateObject("Picture").AddComponent<SkinRotation>();
    struct Case {
        float dragX;
        float yaw;  // after the drag, from facing +z
    };
    float expected = 0;
    // The turns add up: a drag of 10 gives -5, read as 355; a drag of -30 adds 15 and ends at 10;
    // a drag of 0 changes nothing. The vertical part of the drag, 3, must not matter.
    for (const Case& c : {Case{10, 355}, Case{-30, 10}, Case{0, 10}}) {
        SCOPED_TRACE(c.dragX);
        engine::ui::PointerEventData drag;
        drag.delta = {c.dragX, 3};
        picture.OnDrag(drag);
        expected = c.yaw;
        const float yaw =
            engine::math::EulerAngles(room_->skinObject->transform().localRotation()).y;
        EXPECT_NEAR(yaw, expected, 1e-3);
    }
}

}  // namespace
}  // namespace game::testing
