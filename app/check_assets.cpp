#include "app/check_assets.h"

#include <cstdio>
#include <iterator>

#include "app/game_asset_types.h"
#include "app/media_files.h"
#include "app/named_pictures.h"
#include "app/sound_references.h"
#include "engine/assets/asset_database.h"

namespace app {
namespace {
int Refused(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 1;
}
}  // namespace

int CheckAssets(const std::filesystem::path& root) {
    engine::assets::AssetDatabase database({.root = root});
    RegisterGameAssetTypes(database);
    if (const auto checked = database.ValidateAll(); !checked) return Refused(checked.error());
    const auto pictures = CheckNamedPictures(database);
    if (!pictures) return Refused(pictures.error());
    const auto sounds = CheckSoundReferences(database);
    if (!sounds) return Refused(sounds.error());
    const auto media = CheckMediaFiles(root);
    if (!media) return Refused(media.error());
    long files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") ++files;
    }
    std::printf(
        "assets: %ld files under %s and %d pictures they name are sound; %d sounds by name, "
        "%d fonts, %d clips and %d pictures decode\n",
        files, root.string().c_str(), pictures.value(), sounds.value(), media.value().fonts,
        media.value().clips, media.value().pictures);
    return 0;
}

}  // namespace app
