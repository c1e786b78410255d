#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pumping_fixture.h"
#include "tests/game/ui/layout_checks.h"

namespace game::testing {
namespace {

using PumpingLayoutTest = PumpingTest;

// Each part of an upgrade button has a band of its own: the upgrade's name, icon and level are
// never under the price or advert button, whichever of the two is shown.
TEST_F(PumpingLayoutTest, TheNameIconAndLevelStayClearOfThePriceAndAdvertButtons) {
    StartScreen(80);  // health affordable, damage offered for an advert
    for (const PumpingType type : {PumpingType::HEALTH, PumpingType::DAMAGE}) {
        SCOPED_TRACE(hud_buttons::PumpingElementName(type));
        PumpingElement& element = Button(type);
        const engine::ui::Rect whole =
            element.GetComponent<engine::ui::RectTransform>()->worldRect();
        const auto rectOf = [&element](const std::string& name) {
            for (auto* rect :
                 element.gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true)) {
                if (rect->gameObject().name() == name) return rect->worldRect();
            }
            ADD_FAILURE() << "no " << name;
            return engine::ui::Rect{};
        };
        const std::vector<std::pair<std::string, engine::ui::Rect>> parts = {
            {"Name", rectOf("Name")}, {"Icon", rectOf("Icon")}, {"Level", rectOf("Level")}};
        const std::vector<std::pair<std::string, engine::ui::Rect>> buttons = {
            {"price", rectOf(hud_buttons::PumpingButton(type))},
            {"advert", rectOf(hud_buttons::PumpingButton(type, true))}};
        for (const auto& [name, part] : parts) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(Inside(part, whole));
            for (const auto& [other, rect] : parts) {
                if (other != name) {
                    EXPECT_FALSE(Overlap(part, rect)) << "covers " << other;
                }
            }
            for (const auto& [button, rect] : buttons) {
                EXPECT_TRUE(Inside(rect, whole));
                EXPECT_FALSE(Overlap(part, rect)) << "under the " << button << " button";
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
