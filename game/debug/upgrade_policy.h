#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/core/pumping_type.h"

namespace game {

// How an automatic player spends money on the start screen's upgrades: not at all; on
// whatever is cheapest as long as the wallet allows; or as a careful player, saving for the
// upgrade that lags behind or, with both at a like level, the cheaper one.
enum class UpgradePolicy { None, Greedy, Balanced };

std::optional<UpgradePolicy> ParseUpgradePolicy(std::string_view text);

// One upgrade button as the screen shows it.
struct UpgradeOffer {
    PumpingType type = PumpingType::NONE;
    int price = 0;
    int level = 1;
};

// The upgrade to buy next, or none: nothing is offered, nothing the policy wants is affordable.
std::optional<PumpingType> ChooseUpgrade(UpgradePolicy policy, std::span<const UpgradeOffer> offers,
                                         int wallet);

}  // namespace game
