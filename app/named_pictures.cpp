/*
 * Collects icon names together with where each was written, then tries to read each one that names
 * a picture. The catalogues and the element setups are gathered first, by two helpers that add
 * their load errors to the same failure list, so those errors come ahead of the picture errors.
 * One bad asset does not stop the rest from being checked.
 */
#include "app/named_pictures.h"

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/gl/sprite_pictures.h"
#include "game/economy/items_stack.h"
#include "game/elements/elements_data_setup.h"

namespace app {
namespace {

// Asset and member are kept only to say in a failure where the sprite name came from.
struct NamedSprite {
    std::string asset;
    std::string member;
    std::string sprite;
};

// The icons of every catalogue that loads; the failures of those that do not.
std::vector<NamedSprite> CatalogueIcons(engine::assets::AssetDatabase& database,
                                        std::vector<std::string>& failures) {
    std::vector<NamedSprite> named;
    for (const char* id : {"catalogue/elements", "catalogue/skins", "catalogue/hats"}) {
        auto stack = database.Load<game::ItemsStack>(id);
        if (!stack) {
            failures.push_back(stack.error());
            continue;
        }
        // The list's name is paired with its items so that a failure can point at the exact
        // member, such as "defaultItemsData[2].icon".
        for (const auto& [list, items] :
             {std::pair{"defaultItemsData", &stack.value()->defaultItemsData},
              std::pair{"itemsData", &stack.value()->itemsData}}) {
            for (std::size_t i = 0; i < items->size(); ++i) {
                const std::string at = std::string(list) + "[" + std::to_string(i) + "].";
                named.push_back({id, at + "icon", (*items)[i].icon});
                named.push_back({id, at + "iconOutlined", (*items)[i].iconOutlined});
            }
        }
    }
    return named;
}

std::vector<NamedSprite> ElementIcons(engine::assets::AssetDatabase& database,
                                      std::vector<std::string>& failures) {
    std::vector<NamedSprite> named;
    auto data = database.Load<game::ElementsDataSetup>("elements/elements_data");
    if (!data) {
        failures.push_back(data.error());
        return named;
    }
    const auto& refs = data.value()->characterElementsSetup;
    // The reference gives the asset id and the setup at the same index gives the icon, so the two
    // lists have to run in step. The loop stops at the end of the shorter one.
    for (std::size_t i = 0; i < refs.size() && i < data.value()->setups.size(); ++i) {
        named.push_back({refs[i].id, "elementHudIcon", data.value()->setups[i]->elementHudIcon});
    }
    return named;
}

}  // namespace

AssetCheck<int> CheckNamedPictures(engine::assets::AssetDatabase& database) {
    AssetCheck<int> checked;
    const std::vector<NamedSprite> catalogue = CatalogueIcons(database, checked.failures);
    const std::vector<NamedSprite> elements = ElementIcons(database, checked.failures);
    for (const auto* list : {&catalogue, &elements}) {
        for (const NamedSprite& sprite : *list) {
            // A name that is not a picture is passed over: it counts neither as sound nor as a
            // failure.
            if (!engine::ui::IsPicture(sprite.sprite)) continue;
            if (auto picture = engine::gl::ReadPicture(database.root(), sprite.sprite); !picture) {
                checked.failures.push_back(database.FileOf(sprite.asset).string() + ": member '" +
                                           sprite.member + "': " + picture.error());
                continue;
            }
            // Counts uses, not distinct files: a picture named by two items is read and counted
            // twice.
            ++checked.sound;
        }
    }
    return checked;
}

}  // namespace app
