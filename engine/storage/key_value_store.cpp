#include "engine/storage/key_value_store.h"

#include <utility>

#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& InstalledDevice() {
    static std::unique_ptr<KeyValueStore> device;
    return device;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& dataDir) {
    if (auto store = SqliteKeyValueStore::Open(dataDir / "prefs.sqlite")) return store;
    return InMemory();
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::make_unique<MemoryKeyValueStore>();
}

KeyValueStore& KeyValueStore::Device() {
    auto& device = InstalledDevice();
    if (!device) device = InMemory();
    return *device;
}

void KeyValueStore::InstallDevice(std::unique_ptr<KeyValueStore> store) {
    InstalledDevice() = std::move(store);
}

}  // namespace engine
