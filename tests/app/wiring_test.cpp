// The shipped game uses what it builds: every component type the asset files may name is
// placed by some shipped asset or made by shipped code, and a booted game finds every service
// its parts ask for. A piece that passes its own tests but that nothing places fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/game_asset_types.h"
#include "app/game_session.h"
#include "engine/assets/asset_database.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/platform/device_clock.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "game/audio/audio_manager.h"
#include "game/character/player_pumping_port.h"
#include "game/combat/offline_income_controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_flow_ports.h"
#include "game/core/road_services.h"
#include "game/economy/chests_manager.h"
#include "game/economy/items_catalogue.h"
#include "game/look/camera_controller.h"
#include "game/look/follow_transform.h"
#include "game/persistence/soft_currency_analytics.h"
#include "game/road/road_runner.h"
#include "game/ui/chest_ready_screen.h"
#include "game/ui/chest_screen.h"
#include "game/ui/income_panel.h"
#include "game/ui/panel_manager.h"
#include "tests/support/file_text.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Types no shipped asset places, each with why. A name here that something does use fails the
// test too, so the list cannot go stale.
const std::map<std::string, std::string>& Unplaced() {
    static const std::map<std::string, std::string> unplaced = {
        {"AudioPlayer",
         "plays a sound for a binding made by hand (a button's click, an animation event); the "
         "shipped screens sound their buttons themselves"},
        {"CopyRagdoll", "prepares a rig by hand in the editor; the game never runs it"},
        {"ObjectCapture",
         "pictures one object into a texture for a screen; the skins room has cameras of its "
         "own and nothing else asks yet"},
        {"ReplaceObject", "swaps an object for a template when asked; nothing asks yet"},
    };
    return unplaced;
}

void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (const auto type = node.find("type"); type != node.end() && type->is_string()) {
            types.insert(type->get<std::string>());
        }
        for (const auto& [key, value] : node.items()) CollectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTypes(value, types);
    }
}

// Every "type" any shipped asset file names.
std::set<std::string> TypesInAssets() {
    std::set<std::string> types;
    for (const auto& entry : fs::recursive_directory_iterator(SHIPPED_ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        CollectTypes(nlohmann::json::parse(testing_support::FileText(entry.path()), nullptr, false),
                     types);
    }
    return types;
}

// The game's own sources, where code makes components with AddComponent<...>.
std::string ShippedSources() {
    std::string sources;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_ROOT) / folder)) {
            const auto extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".h")
                sources += testing_support::FileText(entry.path());
        }
    }
    return sources;
}

bool IsMadeByCode(const std::string& sources, const std::string& type) {
    return std::regex_search(sources, std::regex("AddComponent<(\\w+::)*" + type + ">"));
}

TEST(WiringTest, EveryRegisteredComponentIsPlacedByAnAssetOrMadeByCode) {
    engine::assets::AssetDatabase database({.root = SHIPPED_ASSETS});
    RegisterGameAssetTypes(database);
    const std::set<std::string> placed = TypesInAssets();
    const std::string sources = ShippedSources();
    for (const std::string& type : database.components().Names()) {
        const bool used = placed.contains(type) || IsMadeByCode(sources, type);
        const auto excused = Unplaced().find(type);
        if (excused == Unplaced().end()) {
            EXPECT_TRUE(used) << type
                              << " is registered for assets but nothing in the game uses it";
        } else {
            EXPECT_FALSE(used) << type << " is used now: take it off the unplaced list";
        }
    }
}

class BootedGame : public ::testing::Test {
protected:
    BootedGame() {
        std::string pattern = (fs::temp_directory_path() / "wiring-XXXXXX").string();
        dataDir_ = mkdtemp(pattern.data());
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(dataDir_));
        engine::DeviceClock::InstallDevice(engine::DeviceClock::System());
        Options options;
        options.headless = true;
        auto booted = GameSession::Boot(options, dataDir_, AdvertCloser::Policy);
        EXPECT_TRUE(booted.ok()) << booted.error();
        if (booted.ok()) session_ = std::move(booted).value();
    }
    ~BootedGame() override {
        session_.reset();
        engine::KeyValueStore::InstallDevice(nullptr);
        fs::remove_all(dataDir_);
    }

    // Steps until the first level scene has loaded and its player stands on the road.
    bool PlayUntilLevel() {
        if (!session_) return false;
        for (int frame = 0; frame < 600 && game::GameController::Player() == nullptr; ++frame) {
            session_->world().Step(1.0f / 60.0f);
        }
        return game::GameController::Player() != nullptr;
    }

    fs::path dataDir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(BootedGame, ProvidesEveryServiceItsPartsAskFor) {
    ASSERT_TRUE(PlayUntilLevel());
    EXPECT_FALSE(game::ItemsCatalogue::Installed().empty()) << "the item catalogue";
    const std::map<std::string, bool> provided = {
        {"FlowSaveData", game::FlowSaveData::Instance() != nullptr},
        {"FlowPublisher", game::FlowPublisher::Instance() != nullptr},
        {"FlowStage", game::FlowStage::Instance() != nullptr},
        {"FlowProgress", game::FlowProgress::Instance() != nullptr},
        {"FlowScreens", game::FlowScreens::Instance() != nullptr},
        {"FlowScenes", game::FlowScenes::Instance() != nullptr},
        {"FlowAudio", game::FlowAudio::Instance() != nullptr},
        {"RoadRunner", game::RoadRunner::Instance() != nullptr},
        {"RoadSounds", game::RoadSounds::Instance() != nullptr},
        {"RoadKeys", game::RoadKeys::Instance() != nullptr},
        {"RoadHats", game::RoadHats::Instance() != nullptr},
        {"SoftCurrencyAnalytics", game::SoftCurrencyAnalytics::Instance() != nullptr},
        {"PlayerPumpingPort", game::PlayerPumpingPort::Instance() != nullptr},
    };
    for (const auto& [port, found] : provided) EXPECT_TRUE(found) << port << " is missing";
    // The panel manager asks the chest game's keys itself, and finds both of its screens.
    EXPECT_NE(game::ChestsManager::Instance(), nullptr) << "the chest game's keys";
    const game::PanelManager* panels = game::PanelManager::Instance();
    ASSERT_NE(panels, nullptr);
    EXPECT_NE(panels->GetScreen<game::ChestReadyScreen>(), nullptr) << "the chest-ready screen";
    EXPECT_NE(panels->GetScreen<game::ChestScreen>(), nullptr) << "the chest screen";
    // The offline income: its controller with its tuning, and the panel the manager puts up.
    const game::OfflineIncomeController* income = game::OfflineIncomeController::Instance();
    ASSERT_NE(income, nullptr) << "no offline income in the level scene";
    EXPECT_GT(income->ReductionFactor(), 1) << "the offline income's tuning did not load";
    ASSERT_TRUE(panels->offlineIncome) << "the panel manager has no offline income panel";
    EXPECT_NE(panels->offlineIncome->GetComponent<game::IncomePanel>(), nullptr);
}

// The level's camera carries the ears: a sound played at a place is heard from the camera, on
// the side it is on and softer with distance (sources fall off from 1 unit), a plain one as is.
TEST_F(BootedGame, PositionalSoundsAreHeardFromTheLevelCamera) {
    ASSERT_TRUE(PlayUntilLevel());
    engine::audio::AudioSystem* sound = session_->world().System<engine::audio::AudioSystem>();
    ASSERT_NE(sound, nullptr) << "the game plays no sound at all";
    engine::audio::NullAudioBackend* recorder = sound->recorder();
    ASSERT_NE(recorder, nullptr) << "a headless run records its sound";
    recorder->KeepRecords();
    game::AudioManager* audio = game::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    audio->SetSoundsEnabled(true);
    const engine::render::Camera* camera = nullptr;
    for (const auto* found : session_->world().FindObjectsOfType<engine::render::Camera>()) {
        if (found->gameObject().CompareTag(engine::render::Camera::kMainCameraTag)) camera = found;
    }
    ASSERT_NE(camera, nullptr);
    const engine::Transform& ears = camera->transform();

    struct Case {
        const char* where;
        engine::Vector3 offset;  // from the camera, along its right, up and forward
        float blend;
        float volume;
        float pan;
    };
    const Case cases[] = {
        {"plain, far off", {0, 0, 40}, 0.0f, 1.0f, 0.0f},
        {"10 to the right", {10, 0, 0}, 1.0f, 0.1f, 1.0f},
        {"4 to the left", {-4, 0, 0}, 1.0f, 0.25f, -1.0f},
        {"5 ahead, at 0.7", {0, 0, 5}, 0.7f, 0.3f + 0.7f * 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at = ears.position() + ears.right() * c.offset.x +
                                   ears.up() * c.offset.y + ears.forward() * c.offset.z;
        recorder->ClearRecords();
        audio->PlaySoundAtPosition("sfx_explosion_02", at, c.blend);
        const auto plays = recorder->RecordsOf(engine::audio::VoiceEvent::Play);
        ASSERT_EQ(plays.size(), 1u) << c.where;
        const auto mix = recorder->MixOf(plays[0].voice);
        ASSERT_TRUE(mix.has_value()) << c.where;
        EXPECT_NEAR(mix->volume, c.volume, 1e-3f) << c.where;
        EXPECT_NEAR(mix->pan, c.pan, 1e-3f) << c.where;
    }
}

// The air's specks are born around the camera rig wherever the road has taken it, and the
// camera's picture reaches the screen through the vignette.
TEST_F(BootedGame, TheLevelCameraCarriesTheAirAndItsVignette) {
    ASSERT_TRUE(PlayUntilLevel());
    const game::FollowTransform* air = session_->world().FindObjectOfType<game::FollowTransform>();
    game::CameraController* rig = game::CameraController::Instance();
    ASSERT_NE(air, nullptr);
    ASSERT_NE(rig, nullptr);
    const engine::Vector3 start = rig->transform().position();
    // A target far along the road, as late in a run: the rig catches up with it at once.
    engine::GameObject& far = session_->world().CreateObject("Far Along The Road");
    far.transform().SetPosition(start + engine::Vector3(30, 2, 250));
    rig->SetPointTarget(far.transform());
    // The air follows at the fixed step, which not every frame has: a fifth of a second holds
    // several, whichever frame the level's fighters finished loading in.
    for (int frame = 0; frame < 12; ++frame) session_->world().Step(1.0f / 60.0f);
    EXPECT_LT(engine::math::Magnitude(air->transform().position() - rig->transform().position()),
              1e-3f);
    EXPECT_GT(engine::math::Magnitude(air->transform().position() - start), 200.0f);

    const auto* camera = rig->gameObject().GetComponentInChildren<engine::render::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->postProcessMaterial, nullptr);
    EXPECT_EQ(camera->postProcessMaterial->shaderName(), "Vignette");
}

}  // namespace
}  // namespace app
