#include "app/check_assets.h"

#include <cstdio>
#include <iterator>

#include "app/game_asset_types.h"
#include "app/named_pictures.h"
#include "engine/assets/asset_database.h"

namespace app {

int CheckAssets(const std::filesystem::path& root) {
    engine::assets::AssetDatabase database({.root = root});
    RegisterGameAssetTypes(database);
    if (const auto checked = database.ValidateAll(); !checked) {
        std::fprintf(stderr, "game: %s\n", checked.error().c_str());
        return 1;
    }
    const auto pictures = CheckNamedPictures(database);
    if (!pictures) {
        std::fprintf(stderr, "game: %s\n", pictures.error().c_str());
        return 1;
    }
    long files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") ++files;
    }
    std::printf("assets: %ld files under %s and %d pictures they name are sound\n", files,
                root.string().c_str(), pictures.value());
    return 0;
}

}  // namespace app
