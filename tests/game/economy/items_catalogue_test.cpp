/*
 * Loads the item catalogue from a folder of assets and checks both the shipped data and the errors
 * for broken data. The first test counts what the real assets hold; the second builds a temporary
 * folder with one bad file and looks for the message that names it. Both go through LoadFrom.
 */
#include "game/economy/items_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/asset_database.h"
#include "game/economy/economy_asset_types.h"
#include "game/remote/assets_root.h"

namespace game::testing {
namespace {

// The asset types are registered before Load, which needs them to read the files. The database is
// local, so each call reads the folder anew, and the stacks returned outlive it.
engine::Result<ItemsStacks> LoadFrom(const std::filesystem::path& root) {
    engine::assets::AssetDatabase database({.root = root});
    RegisterEconomyAssetTypes(database);
    return ItemsCatalogue::Load(database);
}

TEST(ItemsCatalogueTest, ShipsEveryElementEverySkinAndAtLeastEightHats) {
    const auto stacks = LoadFrom(DefaultAssetsRoot());
    ASSERT_TRUE(stacks) << stacks.error();
    // Sets count distinct values, so two items sharing one element would leave the total short of
    // 21. Hats are simply counted.
    std::set<EElement> elements;
    std::set<ESkin> skins;
    int hats = 0;
    for (const auto& stack : stacks.value()) {
        for (const ItemData& item : stack->AllItemsData()) {
            EXPECT_EQ(item.color.size(), 7u) << item.id;
            EXPECT_FALSE(item.icon.empty()) << item.id;
            if (item.itemType == ItemType::Elements) elements.insert(item.ElementType());
            if (item.itemType == ItemType::Skins) skins.insert(item.Skin());
            if (item.itemType == ItemType::Hats) ++hats;
        }
    }
    EXPECT_EQ(elements.size(), 21u);
    EXPECT_EQ(skins.size(), 23u);
    EXPECT_GE(hats, 8);
}

TEST(ItemsCatalogueTest, ABrokenCatalogueNamesTheFileAndTheMember) {
    struct Case {
        const char* hats;
        const char* message;
    };
    // The first row reuses an id from elements.json, which shows that ids must be unique across
    // all files, not just within one.
    const Case cases[] = {
        {R"({"type": "ItemsStack", "itemType": 2, "itemsData": [{"id": "element_fire", "itemType": 2}]})",
         "hats.json: member 'itemsData[0].id': 'element_fire' is used twice"},
        {R"({"type": "ItemsStack", "itemType": 2, "itemsData": [{"id": "cap", "itemType": 1}]})",
         "hats.json: member 'itemsData[0].itemType': differs from the stack's itemType"},
        {R"({"type": "ItemsStack", "itemType": 2})", "member 'itemsData': missing required field"},
    };
    std::string pattern = (std::filesystem::temp_directory_path() / "catalogue-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a non-const string.
    const std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "catalogue");
    // Elements and skins are the shipped files, so an error can only come from hats.json.
    for (const char* kept : {"elements.json", "skins.json"}) {
        std::filesystem::copy_file(DefaultAssetsRoot() / "catalogue" / kept,
                                   root / "catalogue" / kept);
    }
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFrom reads it; opening it also wipes the previous case's text.
        std::ofstream(root / "catalogue" / "hats.json") << c.hats;
        const auto stacks = LoadFrom(root);
        ASSERT_FALSE(stacks);
        EXPECT_NE(stacks.error().find(c.message), std::string::npos) << stacks.error();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace game::testing
