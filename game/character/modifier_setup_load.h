#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_ref.h"
#include "engine/core/log.h"
#include "game/scenes/game_content.h"

namespace game {

// A modifier zone's setup from the installed content; null (and an error line naming the zone)
// when it cannot be had, so the zone then slows nobody.
template <class Setup>
std::shared_ptr<const Setup> LoadModifierSetup(const engine::assets::AssetRef<Setup>& reference,
                                               std::string_view zone) {
    GameContent* content = GameContent::Installed();
    if (content == nullptr || !reference.isSet()) return nullptr;
    auto loaded = content->database().Load(reference);
    if (!loaded) {
        engine::Log::Error(std::string(zone) + " setup: " + loaded.error());
        return nullptr;
    }
    return loaded.value();
}

}  // namespace game
