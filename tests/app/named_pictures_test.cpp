// Every icon the shipped catalogue and element setups name is a picture of the game's own
// that reads at a glance on any panel: square, standing free of its corners, solid in the middle.
#include "app/named_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "engine/assets/asset_database.h"
#include "engine/gl/sprite_pictures.h"
#include "game/economy/items_catalogue.h"
#include "game/elements/elements_data_setup.h"

namespace app {
namespace {

// The owner serves only to say in a failure message whose icon is wrong.
struct NamedIcon {
    std::string owner;
    std::string sprite;
};

class ShippedIconsTest : public ::testing::Test {
protected:
    // The types are registered here so that the loads in every case can find them.
    ShippedIconsTest() : database({.root = SHIPPED_ASSETS}) { RegisterGameAssetTypes(database); }

    // Lists each icon name with its owner, repeats included, so the size counts names and not
    // different pictures. A load that fails is recorded with EXPECT and ends the listing early,
    // since ASSERT cannot be used in a function that returns a value.
    std::vector<NamedIcon> Named() {
        std::vector<NamedIcon> named;
        auto stacks = game::ItemsCatalogue::Load(database);
        EXPECT_TRUE(stacks) << stacks.error();
        if (!stacks) return named;
        for (const auto& stack : stacks.value()) {
            for (const game::ItemData& item : stack->AllItemsData()) {
                named.push_back({item.id + " icon", item.icon});
                named.push_back({item.id + " iconOutlined", item.iconOutlined});
            }
        }
        auto elements = database.Load<game::ElementsDataSetup>("elements/elements_data");
        EXPECT_TRUE(elements) << elements.error();
        if (!elements) return named;
        for (const auto& setup : elements.value()->setups) {
            named.push_back({"setup of element " + std::to_string(static_cast<int>(setup->element)),
                             setup->elementHudIcon});
        }
        return named;
    }

    engine::assets::AssetDatabase database;
};

// The share of pixels with alpha above 200 in a rectangle whose x1 and y1 are excluded. The
// rectangle must not be empty, or the division is by zero.
float OpaqueShare(const engine::gl::Pixels& picture, int x0, int y0, int x1, int y1) {
    int opaque = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) opaque += picture.at(x, y)[3] > 200 ? 1 : 0;
    }
    return static_cast<float>(opaque) / static_cast<float>((x1 - x0) * (y1 - y0));
}

TEST_F(ShippedIconsTest, EveryItemAndElementNamesASquareFreeStandingPicture) {
    const std::vector<NamedIcon> named = Named();
    // 21 elements, 23 skins and 10 hats, each with its outline, and the 21 element setups.
    ASSERT_EQ(named.size(), 54u * 2 + 21);
    // An ASSERT leaves the whole test, so the first icon to fail one hides any trouble in those
    // after it.
    for (const NamedIcon& icon : named) {
        SCOPED_TRACE(icon.owner + ": " + icon.sprite);
        ASSERT_TRUE(engine::ui::IsPicture(icon.sprite));
        auto read = engine::gl::ReadPicture(SHIPPED_ASSETS, icon.sprite);
        ASSERT_TRUE(read) << read.error();
        const engine::gl::Pixels& picture = read.value();
        ASSERT_EQ(picture.width, picture.height);
        ASSERT_GE(picture.width, 96);
        // For a width of 96 a corner is 9 pixels and far is 87, so the last square covers 87 to
        // 95.
        const int corner = picture.width / 10;
        const int far = picture.width - corner;
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{far, 0}, std::pair{0, far}, std::pair{far, far}}) {
            // An exact zero is fine here, as no counted pixel gives exactly 0; pixels with alpha
            // up to 200 do not count.
            EXPECT_EQ(OpaqueShare(picture, x, y, x + corner, y + corner), 0.0f)
                << "corner at " << x << ", " << y;
        }
        // For a width of 96 this is the square from 32 to 63, where at least 308 of its 1024
        // pixels must be opaque.
        const int third = picture.width / 3;
        EXPECT_GE(OpaqueShare(picture, third, third, 2 * third, 2 * third), 0.3f);
    }
}

TEST_F(ShippedIconsTest, CheckingTheShippedAssetsReadsEveryNamedPicture) {
    const AssetCheck<int> checked = CheckNamedPictures(database);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(checked.failures.empty()) << checked.failures.front();
    // The check has to count the same 129 names as the listing above, not only report no failures.
    EXPECT_EQ(checked.sound, 54 * 2 + 21);
}

}  // namespace
}  // namespace app
