// Whatever a damaged or edited store leaves under the save's keys, one line of the input per key
// in the save's order (the lines start over when they run out): the save loads, takes a change,
// is written back and is printed without a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/key_value_store.h"
#include "game/persistence/dump_save.h"
#include "game/persistence/player_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    auto store = engine::KeyValueStore::InMemory();
    const auto& keys = game::PlayerData::StoredKeys();
    for (std::size_t k = 0; k < keys.size(); ++k) store->Set(keys[k], lines[k % lines.size()]);
    engine::KeyValueStore::InstallDevice(std::move(store));
    {
        auto world = std::make_unique<engine::World>();
        game::PlayerData& loaded = game::PlayerData::Instance();
        loaded.SetMoney(loaded.GetMoney() > 0 ? -1 : 1);
        loaded.level.SetValue(loaded.level.Value());
        loaded.SaveAll();
    }
    std::ostringstream dumped;
    game::DumpSave(dumped);
    engine::KeyValueStore::InstallDevice(nullptr);
    return 0;
}
