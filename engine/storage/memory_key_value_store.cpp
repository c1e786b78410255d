/*
 * Keeps values in an ordered map whose transparent comparator finds a string_view key without
 * building a string. Get and Keys return copies, which later writes do not change.
 */
#include "engine/storage/memory_key_value_store.h"

namespace engine {

std::optional<std::string> MemoryKeyValueStore::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemoryKeyValueStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void MemoryKeyValueStore::Set(std::string_view key, std::string_view value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, value);
    } else {
        // Assigning in place can reuse the old value's buffer and builds no key string.
        found->second.assign(value);
    }
}

void MemoryKeyValueStore::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

std::vector<std::string> MemoryKeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // Keys come out in the map's ascending order, not in order of insertion.
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace engine
