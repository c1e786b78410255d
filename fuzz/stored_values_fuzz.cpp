// Every key of the save holding the same text, whatever a damaged or edited store leaves there:
// the save loads, takes a change, is written back and is printed without a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>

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
    auto store = engine::KeyValueStore::InMemory();
    for (std::string_view key : game::PlayerData::StoredKeys()) store->Set(key, text);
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
