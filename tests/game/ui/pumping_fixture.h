/*
 * Base for the upgrade and adrenalin tests: it builds the remote settings as JSON, starts the HUD
 * with them and finds or presses buttons by upgrade type or name. StartScreen does the whole start
 * in one call, while tests of other screens pass Remote to StartHud themselves.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/ui/pumping_element.h"
#include "hud_fixture.h"

namespace game::testing {

// The start screen with upgrades from level 1: damage costs 100, 150, 200, 275, ... and
// health 60, 90, 120, 160, ...; an advert-paid upgrade cools down for 2 s. extra holds more
// members of the record.
class PumpingTest : public HudTest {
protected:
    static std::string Remote(const nlohmann::json& extra = nlohmann::json::object(),
                              const nlohmann::json& config = nlohmann::json::object()) {
        // The price's rise itself grows after every two levels: damage goes up by 50 twice, then
        // by 50 + 25, from 200 to 275.
        nlohmann::json record = {
            {"timeStartingReward", 2}, {"showElementsUI", 2},
            {"initialHealth", 100},    {"healthUp", 10},
            {"healthStep", 1},         {"initialDamage", 10},
            {"damageUp", 2},           {"damageStep", 3},
            {"damageUpStep", 1},       {"initialAdrenalinMultiplier", 3},
            {"levelStartDamage", 1},   {"levelStartHealth", 1},
            {"priceDamageStart", 100}, {"priceUpLevelDamage", 50},
            {"priceStepDamage", 2},    {"priceUpStepDamage", 25},
            {"priceHealthStart", 60},  {"priceUpLevelHealth", 30},
            {"priceStepHealth", 2},    {"priceUpStepHealth", 10},
        };
        // Members in extra replace defaults of the same name.
        record.update(extra);
        nlohmann::json remote = config;
        // The record travels as a string inside the outer JSON, so it is dumped separately first.
        remote["playerPumping"] = record.dump();
        return remote.dump();
    }

    void StartScreen(int money, engine::AdvertPolicy adverts = engine::AdvertPolicy::Watch,
                     const nlohmann::json& extra = nlohmann::json::object()) {
        StartHud({.adverts = adverts, .remote = Remote(extra), .money = money});
        ShowStartScreen();
    }

    using HudTest::Press;
    ::testing::AssertionResult Press(const std::string& name) {
        // Passing a char pointer to the base's Press keeps this overload from calling itself.
        return HudTest::Press(name.c_str());
    }

    // The type must have a slot on the start screen already shown.
    PumpingElement& Button(PumpingType type) {
        PumpingElement* element = Find<PumpingElement>(hud_buttons::PumpingElementName(type));
        EXPECT_NE(element, nullptr);
        return *element;
    }
};

}  // namespace game::testing
