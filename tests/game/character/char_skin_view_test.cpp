/*
 * Tests that a showcase figure puts on a skin together with the right hat, and that another hat
 * can be tried on. The fixture installs a catalogue of hats and an inventory, then binds a
 * CharSkinView to the figure. ShowSkin and ShowHat return tasks, so the test awaits them and lets
 * the world settle before it reads the hats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/character/char_skin_view.h"
#include "game/economy/inventory_manager.h"
#include "skins_fixture.h"

namespace game::testing {
namespace {

// A showcase figure with the player owning the cap (first, so the default) and the helmet
// (selected).
class CharSkinViewTest : public SkinsTest {
protected:
    CharSkinViewTest() {
        auto hats = std::make_shared<ItemsStack>();
        hats->itemType = ItemType::Hats;
        for (const char* id : {"hat_cap", "hat_helmet", "hat_glasses"}) {
            ItemData item;
            item.id = id;
            item.itemType = ItemType::Hats;
            hats->itemsData.push_back(item);
        }
        ItemsCatalogue::Install({hats});
        // The glasses are in the catalogue but not in here, so trying them on shows that a hat
        // need not be owned.
        InventoryManager::Instance().SetInventory({{"hat_cap", ItemType::Hats, false, false},
                                                   {"hat_helmet", ItemType::Hats, true, false}});
        view_ = &visuals_->gameObject().AddComponent<CharSkinView>();
        view_->charVisualManager.Bind(visuals_->gameObject());
    }
    // The installed catalogue outlives the fixture, so it is emptied for the tests that follow.
    ~CharSkinViewTest() override { ItemsCatalogue::Install({}); }

    CharSkinView* view_ = nullptr;
};

TEST_F(CharSkinViewTest, ShowsTheSkinWithTheSelectedOrTheDefaultHatAndTriesHatsOn) {
    const struct {
        ESkin skin;
        bool isShowHat;
        std::string skinObject;
        std::string hat;
    } cases[] = {{ESkin::Shark, true, "Blue", "Helmet"},
                 {ESkin::Hero, false, "Red", "Cap"},
                 {ESkin::Hero, true, "Red", "Helmet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skinObject + " " + c.hat);
        ASSERT_TRUE(Await(view_->ShowSkin(c.skin, c.isShowHat)).ok());
        Settle();
        ASSERT_NE(Skin(), nullptr);
        EXPECT_EQ(Skin()->gameObject().name(), c.skinObject);
        EXPECT_EQ(HatsOn(*Skin()), std::vector<std::string>{c.hat});
    }
    ASSERT_TRUE(Await(view_->ShowHat("hat_glasses")).ok());
    Settle();
    EXPECT_EQ(HatsOn(*Skin()), std::vector<std::string>{"Glasses"});
}

}  // namespace
}  // namespace game::testing
