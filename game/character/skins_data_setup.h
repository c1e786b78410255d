#pragma once

#include <map>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/result.h"
#include "game/core/e_skin.h"

namespace engine::assets {
class AssetDatabase;
}

namespace game {

// One skin's template (asset type "SkinSetup" as a record of "SkinsDataSetup"): the object that
// holds its look, its own rig and its head slots.
struct SkinSetup {
    ESkin skin = ESkin::None;
    engine::assets::TemplateRef skinTemplate;

    template <class V>
    void Reflect(V& v) {
        v("skin", skin);
        v("skinTemplate", skinTemplate);
    }
};

// Every skin's setup (asset type "SkinsDataSetup"), each skin at most once.
struct SkinsDataSetup {
    std::vector<SkinSetup> skins;

    template <class V>
    void Reflect(V& v) {
        v("skins", skins);
    }

    engine::Result<void> Link(engine::assets::AssetDatabase& database);
    // Indexes skins by skin; a skin listed twice or without a template is refused.
    engine::Result<void> BuildSkinsList();
    const SkinSetup* TryGetSkin(ESkin skin) const;

private:
    std::map<ESkin, SkinSetup> _skinsList;
};

}  // namespace game
