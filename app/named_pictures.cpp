#include "app/named_pictures.h"

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/gl/sprite_pictures.h"
#include "game/economy/items_stack.h"
#include "game/elements/elements_data_setup.h"

namespace app {
namespace {

struct NamedSprite {
    std::string asset;
    std::string member;
    std::string sprite;
};

engine::Result<std::vector<NamedSprite>> CatalogueIcons(engine::assets::AssetDatabase& database) {
    std::vector<NamedSprite> named;
    for (const char* id : {"catalogue/elements", "catalogue/skins", "catalogue/hats"}) {
        auto stack = database.Load<game::ItemsStack>(id);
        if (!stack) return engine::Error{stack.error()};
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

engine::Result<std::vector<NamedSprite>> ElementIcons(engine::assets::AssetDatabase& database) {
    std::vector<NamedSprite> named;
    auto data = database.Load<game::ElementsDataSetup>("elements/elements_data");
    if (!data) return engine::Error{data.error()};
    const auto& refs = data.value()->characterElementsSetup;
    for (std::size_t i = 0; i < refs.size() && i < data.value()->setups.size(); ++i) {
        named.push_back({refs[i].id, "elementHudIcon", data.value()->setups[i]->elementHudIcon});
    }
    return named;
}

}  // namespace

engine::Result<int> CheckNamedPictures(engine::assets::AssetDatabase& database) {
    auto catalogue = CatalogueIcons(database);
    if (!catalogue) return engine::Error{catalogue.error()};
    auto elements = ElementIcons(database);
    if (!elements) return engine::Error{elements.error()};
    int read = 0;
    for (const auto* list : {&catalogue.value(), &elements.value()}) {
        for (const NamedSprite& sprite : *list) {
            if (!engine::ui::IsPicture(sprite.sprite)) continue;
            if (auto picture = engine::gl::ReadPicture(database.root(), sprite.sprite); !picture) {
                return engine::Error{database.FileOf(sprite.asset).string() + ": member '" +
                                     sprite.member + "': " + picture.error()};
            }
            ++read;
        }
    }
    return read;
}

}  // namespace app
