#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// How a balancing manager gets its record: its own authored default (defaultSetup) with the
// remote game configuration's text for that record read over it. A text that does not decode
// leaves the authored default in force, with one warning naming the record; members the text
// lacks keep their authored values.
template <class T>
class RemoteSetup {
public:
    using ConfigText = std::string BrennikGameConfig::*;

    RemoteSetup(ConfigText configText, std::string_view recordName)
        : configText_(configText), recordName_(recordName) {}

    std::shared_ptr<const RemoteDataAsset<T>> defaultSetup;

    const T& DefaultSetupData() const {
        static const T constructed{};
        return defaultSetup ? defaultSetup->Data() : constructed;
    }

    // Decoded on first read and kept, so a later remote change reaches only new consumers.
    const T& CurrentSetupData() {
        if (!_currentSetupData) _currentSetupData = DecodeCurrent();
        return *_currentSetupData;
    }

    // Decoded anew from the configuration in force.
    T DecodeCurrent() const {
        T record = DefaultSetupData();
        const engine::Result<void> read =
            engine::json::FromJsonOverwrite(BrennikGameConfig::Current().*configText_, record);
        if (read) return record;
        engine::Log::Warning("Remote record " + recordName_ + " does not decode (" + read.error() +
                             "); its authored default is used");
        return DefaultSetupData();
    }

private:
    ConfigText configText_;
    std::string recordName_;
    std::optional<T> _currentSetupData;
};

}  // namespace game
