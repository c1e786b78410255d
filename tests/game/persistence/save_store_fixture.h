#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace game::testing {

// A device store in a fresh temporary folder of its own, reopened on demand as a restarted app
// would open it.
class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-XXXXXX").string();
        dataDir_ = mkdtemp(pattern.data());
        Reopen();
    }
    ~SaveStoreTest() override {
        engine::KeyValueStore::InstallDevice(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

    // Closes the store before opening the same folder again.
    void Reopen() {
        engine::KeyValueStore::InstallDevice(nullptr);
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::Open(dataDir_));
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::Device(); }
    std::string Text(const std::string& key) { return store().Get(key).value_or("<absent>"); }

    std::filesystem::path dataDir_;
    engine::LogCapture log_;
};

}  // namespace game::testing
