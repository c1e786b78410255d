#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/default_remote_data.h"
#include "game/remote/remote_data_asset.h"

namespace game {

// How a balancing manager gets its record: its authored default (its own defaultSetup, else
// the start-up scene's asset of that record) with the remote game configuration's text for that
// record read over it. A text that does not decode leaves the authored default in force, with
// one warning naming the record; members the text lacks keep their authored values.
//
// A consumer that cannot work with every record gives a check naming what is wrong ("" when
// the record is fine): a remote record failing it is replaced by the authored one, and an
// authored one failing it by lastResort, with one warning.
template <class T>
class RemoteSetup {
public:
    using ConfigText = std::string BrennikGameConfig::*;
    using AuthoredAsset = std::shared_ptr<const RemoteDataAsset<T>> DefaultRemoteData::*;
    using Check = std::string (*)(const T&);

    RemoteSetup(ConfigText configText, std::string_view recordName,
                AuthoredAsset authored = nullptr, Check check = nullptr, T lastResort = {})
        : _configText(configText),
          _recordName(recordName),
          _authored(authored),
          _check(check),
          _lastResort(std::move(lastResort)) {}

    std::shared_ptr<const RemoteDataAsset<T>> defaultSetup;

    const T& DefaultSetupData() const {
        if (defaultSetup) return defaultSetup->Data();
        const DefaultRemoteData* defaults = _authored ? DefaultRemoteData::Instance() : nullptr;
        if (defaults && defaults->*_authored) return (defaults->*_authored)->Data();
        static const T constructed{};
        return constructed;
    }

    // Decoded (and checked) on first read and kept, so a later remote change reaches only new
    // consumers.
    const T& CurrentSetupData() {
        if (!_currentSetupData) _currentSetupData = Checked(DecodeCurrent());
        return *_currentSetupData;
    }

    // Decoded anew from the configuration in force.
    T DecodeCurrent() const {
        T record = DefaultSetupData();
        const engine::Result<void> read =
            engine::json::FromJsonOverwrite(BrennikGameConfig::Current().*_configText, record);
        if (read) return record;
        engine::Log::Warning("Remote record " + _recordName + " does not decode (" + read.error() +
                             "); its authored default is used");
        return DefaultSetupData();
    }

private:
    T Checked(T record) const {
        if (_check == nullptr) return record;
        const std::string problem = _check(record);
        if (problem.empty()) return record;
        engine::Log::Warning("Remote record " + _recordName + ": " + problem +
                             "; the authored record is used");
        const T& authored = DefaultSetupData();
        return _check(authored).empty() ? authored : _lastResort;
    }

    ConfigText _configText;
    std::string _recordName;
    AuthoredAsset _authored;
    Check _check;
    T _lastResort;
    std::optional<T> _currentSetupData;
};

}  // namespace game
