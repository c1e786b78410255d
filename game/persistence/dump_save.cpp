/*
 * Walks PlayerData's static key list and looks up both the key and its corrupt twin in the device
 * store, so no PlayerData instance is needed and no stored text is decoded.
 */
#include "game/persistence/dump_save.h"

#include <string>

#include "engine/storage/key_value_store.h"
#include "game/persistence/player_data.h"
#include "game/persistence/stored_text.h"

namespace game {
namespace {

void PrintIfStored(std::ostream& out, const engine::KeyValueStore& store, std::string_view key) {
    if (const auto text = store.Get(key)) out << key << '\t' << *text << '\n';
}

}  // namespace

void DumpSave(std::ostream& out) {
    const engine::KeyValueStore& store = engine::KeyValueStore::Device();
    for (const std::string_view key : PlayerData::StoredKeys()) {
        PrintIfStored(out, store, key);
        PrintIfStored(out, store, stored_text::CorruptKey(key));
    }
}

}  // namespace game
