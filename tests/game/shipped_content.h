#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_asset_types.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "game/scenes/game_content.h"

namespace game::testing {

// The game's content over the shipped assets with every asset type known, installed for as
// long as it lives, as a level has it: rigs find their armatures, templates their meshes.
class ShippedContent {
public:
    explicit ShippedContent(engine::World& world) : world_(world) {
        GameContentSettings settings;
        settings.assetsRoot = SHIPPED_ASSETS;
        GameContent::Install(std::make_unique<GameContent>(world, settings));
        app::RegisterGameAssetTypes(database());
    }
    ~ShippedContent() { GameContent::Install(nullptr); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

    engine::assets::AssetDatabase& database() { return GameContent::Installed()->database(); }

    // Builds the shipped template into the world; false (with the reason reported) if it
    // does not load.
    bool Place(const std::string& id) {
        auto loaded = database().Load<engine::assets::TemplateAsset>(id);
        if (!loaded.ok()) {
            ADD_FAILURE() << loaded.error();
            return false;
        }
        engine::assets::Instantiate(world_, *loaded.value(), nullptr, &database().buildHooks());
        return true;
    }

private:
    engine::World& world_;
};

}  // namespace game::testing
