/*
 * Checks the authored list of skins and indexes it by skin for lookup. Link first confirms that
 * the named templates exist in the database, then builds the index that TryGetSkin reads, so
 * lookups find nothing until one of the two builders has run.
 */
#include "game/character/skins_data_setup.h"

#include <string>

#include "engine/assets/asset_database.h"

namespace game {

engine::Result<void> SkinsDataSetup::Link(engine::assets::AssetDatabase& database) {
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const std::string& id = skins[i].skinTemplate.id;
        // Empty ids are passed over here, as BuildSkinsList does its own check for unset
        // references.
        if (!id.empty() && !database.Exists(id)) {
            return engine::Error{"member 'skins[" + std::to_string(i) +
                                 "].skinTemplate': no asset '" + id + "'"};
        }
    }
    return BuildSkinsList();
}

engine::Result<void> SkinsDataSetup::BuildSkinsList() {
    _skinsList.clear();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const std::string at = "member 'skins[" + std::to_string(i) + "]";
        if (skins[i].skin == ESkin::None) return engine::Error{at + ".skin': None has no skin"};
        if (!skins[i].skinTemplate.isSet()) {
            return engine::Error{at + ".skinTemplate': the reference is unset"};
        }
        // emplace keeps the first entry and reports a repeat. An error return leaves the rows
        // before it indexed.
        if (!_skinsList.emplace(skins[i].skin, skins[i]).second) {
            return engine::Error{at + "': skin " + std::to_string(static_cast<int>(skins[i].skin)) +
                                 " has a setup already"};
        }
    }
    return {};
}

const SkinSetup* SkinsDataSetup::TryGetSkin(ESkin skin) const {
    const auto found = _skinsList.find(skin);
    return found == _skinsList.end() ? nullptr : &found->second;
}

}  // namespace game
