// A remote configuration file of any content: read as the SDK reads its file, then applied to
// the game configuration as the game applies it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/json/json.h"
#include "engine/platform/remote_config_file.h"
#include "game/remote/brennik_game_config.h"

namespace {
const std::filesystem::path& ConfigFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("remote-config-fuzz-" + std::to_string(getpid()) + ".json");
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(ConfigFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto text = engine::ReadRemoteConfigFile(ConfigFile());
    if (!text) return 0;
    game::BrennikGameConfig config;
    if (engine::json::FromJsonOverwrite(text.value(), config)) (void)engine::json::ToJson(config);
    return 0;
}
