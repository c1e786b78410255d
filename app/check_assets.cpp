/*
 * Runs every asset check over one folder and turns the results into messages and an exit code. The
 * database must know the game's types before it validates, and the named pictures and sounds are
 * checked through that same database, while media files are checked straight from the folder.
 * Failures are gathered into one list first, and the summary is printed only when that list is
 * empty.
 */
#include "app/check_assets.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "app/media_files.h"
#include "app/named_pictures.h"
#include "app/sound_references.h"
#include "engine/assets/asset_database.h"

namespace app {

int CheckAssets(const std::filesystem::path& root) {
    engine::assets::AssetDatabase database({.root = root});
    RegisterGameAssetTypes(database);
    // Every check runs whatever the ones before met, so one look lists every damaged file.
    std::vector<std::string> failures;
    for (const engine::Error& refused : database.ValidateAll()) failures.push_back(refused.reason);
    const auto pictures = CheckNamedPictures(database);
    const auto sounds = CheckSoundReferences(database);
    const auto media = CheckMediaFiles(root);
    // Pointers, so the three lists are walked without copying them.
    for (const auto* found : {&pictures.failures, &sounds.failures, &media.failures}) {
        failures.insert(failures.end(), found->begin(), found->end());
    }
    if (!failures.empty()) {
        for (const std::string& failure : failures)
            std::fprintf(stderr, "game: %s\n", failure.c_str());
        return 1;
    }
    long files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Counts by a walk of its own, not from the database: only regular files whose extension
        // is exactly ".json", in subfolders too.
        if (entry.is_regular_file() && entry.path().extension() == ".json") ++files;
    }
    std::printf(
        "assets: %ld files under %s and %d pictures they name are sound; %d sounds by name, "
        "%d fonts, %d clips and %d pictures decode\n",
        files, root.string().c_str(), pictures.sound, sounds.sound, media.sound.fonts,
        media.sound.clips, media.sound.pictures);
    return 0;
}

}  // namespace app
