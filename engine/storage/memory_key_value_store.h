#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/key_value_store.h"

namespace engine {

// Values in a map and nowhere else: the store of tests, of a missing data folder, and the
// copy every persistent store reads from.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    void Checkpoint() override {}
    bool isPersistent() const override { return false; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
