#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/anim/anim_assets.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"

// A scratch asset folder the case writes its clips and controllers into, and a world with an
// object that has one bone, "arm", for the clips to move.
namespace anim_test {

inline std::filesystem::path FreshFolder() {
    static int made = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("anim_test_" + std::to_string(::getpid()) + "_" + std::to_string(made++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// One looping second: the arm turns 90 degrees about x by the middle and back; "OnStep" (7)
// at a quarter.
inline constexpr const char* kSwingClip = R"({"type": "AnimationClip", "length": 1, "loop": true,
  "tracks": [{"bone": "arm", "rotations": [{"time": 0, "rotation": [0, 0, 0]},
             {"time": 0.5, "rotation": [90, 0, 0]}, {"time": 1, "rotation": [0, 0, 0]}]}],
  "events": [{"time": 0.25, "function": "OnStep", "intParameter": 7}]})";

class AnimFixture : public testing::Test {
protected:
    AnimFixture() { engine::anim::RegisterAnimationAssets(database); }
    ~AnimFixture() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& id, const std::string& text) {
        const auto file = folder / (id + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::shared_ptr<const engine::anim::AnimatorController> LoadController(const std::string& id) {
        auto loaded = database.Load<engine::anim::AnimatorController>(id);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        return loaded.ok() ? loaded.value() : nullptr;
    }

    // An object with an "arm" bone and an animator running the controller.
    engine::anim::Animator& MakeAnimated(const std::string& controllerId) {
        engine::GameObject& body = world.CreateObject("Body");
        world.CreateObject("arm", &body.transform());
        auto& animator = body.AddComponent<engine::anim::Animator>();
        animator.SetController(LoadController(controllerId));
        return animator;
    }

    engine::Transform& Arm(engine::anim::Animator& animator) {
        return *animator.transform().Find("arm");
    }

    std::filesystem::path folder = FreshFolder();
    engine::assets::AssetDatabase database{{folder}};
    engine::World world;
};

}  // namespace anim_test
