/*
 * Sets up a world in which sounds are recorded by a null backend and the game's audio manager can
 * be built from setup files. A test writes setups with Setup and Clip, passes the returned asset
 * names to Manager, then plays sounds and reads the record through Played or Count. Clips come
 * from the game's own assets, while setups come from a temporary folder that lasts for one test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/audio_asset_types.h"
#include "game/audio/audio_manager.h"
#include "game/remote/assets_root.h"
#include "game/scenes/game_content.h"

namespace game::testing {

// A world whose sound is recorded, playing the game's own clips, with the game content over a
// fresh asset folder for the sound setups each test writes.
class AudioManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    AudioManagerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sounds-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ / "sounds");
        system_ = &engine::audio::AudioSystem::Start(*world_,
                                                     {.clipsRoot = DefaultAssetsRoot() / "audio"});
        // Recording is switched on before a test can play anything, so Played and Count see the
        // plays from the first one on.
        system_->recorder()->KeepRecords();
        GameContentSettings settings;
        settings.assetsRoot = root_;
        auto content = std::make_unique<GameContent>(*world_, settings);
        // Has to come before the move below, which leaves content empty.
        RegisterGameAudioAssetTypes(content->database());
        GameContent::Install(std::move(content));
    }
    ~AudioManagerTest() override {
        // The content was built on the world, so it goes first, then the world. The folder goes
        // last, when neither is left to use it.
        GameContent::Install(nullptr);
        world_.reset();
        std::filesystem::remove_all(root_);
    }

    // A setup asset "sounds/<file>" for the name id; members holds the extra JSON members.
    std::string Setup(const std::string& file, const std::string& id, const std::string& clips,
                      const std::string& members = "") const {
        // The returned name has no extension; ".json" is added only for the file. Empty clips give
        // "clips": [], and members are joined on with a comma.
        const std::string asset = "sounds/" + file;
        std::ofstream(root_ / (asset + ".json"))
            << R"({"type": "SoundSetup", "id": ")" << id << R"(", "clips": [)" << clips << "]"
            << (members.empty() ? "" : ", " + members) << "}";
        return asset;
    }
    static std::string Clip(const std::string& name, bool loop = false) {
        return R"({"clip": ")" + name + R"(", "loop": )" + (loop ? "true" : "false") + "}";
    }

    // The manager made from the setup assets, in order, with both groups still off.
    AudioManager& Manager(const std::vector<std::string>& assets, float volume = 1.0f) {
        engine::GameObject& object = world_->CreateObject("AudioManager");
        // The object stays inactive while the volume and sounds are filled in, so when it is
        // activated the manager has its whole list.
        object.SetActive(false);
        auto& manager = object.AddComponent<AudioManager>();
        manager.volume = volume;
        for (const std::string& asset : assets) manager.sounds.push_back({asset});
        object.SetActive(true);
        return manager;
    }

    engine::audio::NullAudioBackend& recorder() { return *system_->recorder(); }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& record : system_->recorder()->RecordsOf(engine::audio::VoiceEvent::Play)) {
            clips.push_back(record.clip);
        }
        return clips;
    }
    std::size_t Count(engine::audio::VoiceEvent event) const {
        return system_->recorder()->RecordsOf(event).size();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(kFrame);
    }
    // Rounds to the nearest frame: 0.33 seconds is 19.8 frames, and adding 0.5 before the cut
    // gives 20 and not 19.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::filesystem::path root_;
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
    // Borrowed, set in the constructor; the fixture does not delete it.
    engine::audio::AudioSystem* system_ = nullptr;
    engine::LogCapture log_;
};

}  // namespace game::testing
