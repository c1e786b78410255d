/*
 * Compares two descriptions of the game's sounds, the sound list and the setups held by the audio
 * manager's template, and reports where they disagree. The setups are first gathered into a map
 * from sound id to clips. Each list entry is then looked up there, its clips are compared and
 * decoded, and its id is taken out of the map. What is left at the end is played by a setup but
 * not listed.
 */
#include "app/sound_references.h"

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template_asset.h"
#include "engine/audio/sound_manifest.h"
#include "engine/audio/wav_reader.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_setup.h"

namespace app {
namespace {
constexpr const char* kSoundList = "audio/sounds";
constexpr const char* kManagerTemplate = "audio/audio_manager";

// Looks at this node's own components, not its children, and returns the first match or null. The
// pointer refers into the loaded template, so it is good only while that template is held.
const game::AudioManager* ManagerIn(const engine::assets::ObjectNode& node) {
    for (const auto& component : node.components) {
        if (auto* manager = dynamic_cast<const game::AudioManager*>(component.prototype.get())) {
            return manager;
        }
    }
    return nullptr;
}
}  // namespace

AssetCheck<int> CheckSoundReferences(engine::assets::AssetDatabase& database) {
    AssetCheck<int> checked;
    std::vector<std::string>& failures = checked.failures;
    auto list = database.Load<engine::audio::SoundManifest>(kSoundList);
    if (!list) failures.push_back(list.error());
    auto manager = database.Load<engine::assets::TemplateAsset>(kManagerTemplate);
    if (!manager) failures.push_back(manager.error());
    // Both loads are tried before giving up, so one run can report both errors.
    if (!list || !manager) return checked;
    const game::AudioManager* audio = ManagerIn(manager.value()->root());
    const std::string managerFile = database.FileOf(kManagerTemplate).string();
    if (audio == nullptr) {
        failures.push_back(managerFile + ": no AudioManager on its root");
        return checked;
    }

    std::map<std::string, std::vector<std::string>, std::less<>> played;
    for (std::size_t i = 0; i < audio->sounds.size(); ++i) {
        const std::string member = "sounds[" + std::to_string(i) + "]";
        auto setup = database.Load(audio->sounds[i]);
        if (!setup) {
            failures.push_back(managerFile + ": member '" + member + "': " + setup.error());
            continue;
        }
        // Setups that share an id add to one entry, in the manager's order: clips "a" and then "b"
        // become {"a", "b"}. A setup without clips still gets an entry, so its id counts as known.
        std::vector<std::string>& clips = played[setup.value()->Id()];
        for (const game::ClipData& clip : setup.value()->Clips()) clips.push_back(clip.clip);
    }
    const std::string listFile = database.FileOf(kSoundList).string();
    const auto& sounds = list.value()->sounds;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // The quote is left open here and closed by each message, giving for example "member
        // 'sounds[0].clips[1]'".
        const std::string member = "member 'sounds[" + std::to_string(i) + "]";
        const auto found = played.find(sounds[i].id);
        if (found == played.end()) {
            failures.push_back(listFile + ": " + member + ".id': no setup of " + managerFile +
                               " plays '" + sounds[i].id + "'");
            continue;
        }
        // Order matters in this comparison: {"a", "b"} and {"b", "a"} count as different clips.
        if (found->second != sounds[i].clips) {
            failures.push_back(listFile + ": " + member + ".clips': the setup of '" + sounds[i].id +
                               "' plays other clips");
        }
        // The listed clips are decoded even when they differ from the setup's, so a damaged file
        // is still named.
        for (std::size_t c = 0; c < sounds[i].clips.size(); ++c) {
            const std::string& clip = sounds[i].clips[c];
            const auto file = database.root() / "audio" / (clip + ".wav");
            if (auto read = engine::audio::ReadWavFile(file, clip); !read) {
                failures.push_back(listFile + ": " + member + ".clips[" + std::to_string(c) +
                                   "]': " + read.error());
            }
        }
        // Removing the match is what leaves only unlisted sounds for the last loop. It comes after
        // the last use of found, which the erase invalidates.
        played.erase(found);
        ++checked.sound;
    }
    for (const auto& unlisted : played) {
        failures.push_back(managerFile + ": the sound '" + unlisted.first +
                           "' is not in the sound list " + listFile);
    }
    return checked;
}

}  // namespace app
