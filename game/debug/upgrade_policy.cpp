/*
 * Turns a policy's name into its value and picks the next upgrade from the offers, the wallet and
 * the policy alone, keeping no state between calls.
 */
#include "game/debug/upgrade_policy.h"

#include <algorithm>

namespace game {
namespace {

// A careful player lets one upgrade run at most this many levels ahead of the other.
constexpr int kBalancedSpread = 2;

bool Cheaper(const UpgradeOffer& a, const UpgradeOffer& b) {
    return a.price < b.price;
}

}  // namespace

// Matches exact lower-case names. An unknown name gives an empty result, which differs from
// "none", a valid policy that buys nothing.
std::optional<UpgradePolicy> ParseUpgradePolicy(std::string_view text) {
    if (text == "none") return UpgradePolicy::None;
    if (text == "greedy") return UpgradePolicy::Greedy;
    if (text == "balanced") return UpgradePolicy::Balanced;
    return std::nullopt;
}

std::optional<PumpingType> ChooseUpgrade(UpgradePolicy policy, std::span<const UpgradeOffer> offers,
                                         int wallet) {
    if (policy == UpgradePolicy::None || offers.empty()) return std::nullopt;
    if (policy == UpgradePolicy::Greedy) {
        const UpgradeOffer* cheapest = nullptr;
        for (const UpgradeOffer& offer : offers) {
            // The comparison is strict, so of two equal prices the earlier offer wins.
            if (offer.price <= wallet && (!cheapest || Cheaper(offer, *cheapest))) {
                cheapest = &offer;
            }
        }
        return cheapest ? std::optional(cheapest->type) : std::nullopt;
    }
    const auto [lowest, highest] = std::minmax_element(
        offers.begin(), offers.end(),
        [](const UpgradeOffer& a, const UpgradeOffer& b) { return a.level < b.level; });
    // Levels 5 and 3 are 2 apart, so the level 3 upgrade is wanted even if it costs more; at 4 and
    // 3 the cheaper one is.
    const UpgradeOffer& wanted = highest->level - lowest->level >= kBalancedSpread
                                     ? *lowest
                                     : *std::min_element(offers.begin(), offers.end(), Cheaper);
    // Saves up for the wanted one rather than spending on the other.
    return wanted.price <= wallet ? std::optional(wanted.type) : std::nullopt;
}

}  // namespace game
