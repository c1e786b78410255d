/*
 * Keeps a working count of keys and a working list of chest contents for the scene, both filled in
 * Awake. Keys go back to the save when the level is saved, while each opened chest takes one entry
 * out of the list. Before a draw, hat prizes are turned into money if no hat is left to earn; then
 * either the guarantee or a weighted draw picks the entry. The record itself stays whole, and its
 * size tells how many chests have been opened so far.
 */
#include "game/economy/chests_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/world.h"
#include "game/core/random_element_by_weight.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

std::optional<size_t> FirstBest(const std::vector<ChestGenerationData>& contents) {
    const auto best =
        std::find_if(contents.begin(), contents.end(),
                     [](const ChestGenerationData& content) { return content.isBest; });
    if (best == contents.end()) return std::nullopt;
    return static_cast<size_t>(best - contents.begin());
}

}  // namespace

// Clamped by hand: std::clamp is undefined for a record whose full set is below none.
int ChestsManager::Held(int count) {
    // With a full set of 3, a count of 5 becomes 3 and -1 becomes 0; with a full set of -1 every
    // count becomes 0.
    return std::max(0, std::min(count, KeysToChestGame()));
}

void ChestsManager::SetKeysCount(int count) {
    const int held = Held(count);
    // Listeners run before the field changes, so they must use the count passed to them:
    // KeysCount() still gives the old one here.
    if (held >= _keysCount) OnKeysCountIncreased.Raise(held);
    _keysCount = held;
}

void ChestsManager::Awake() {
    SceneSingleton::Awake();
    PlayerData& data = PlayerData::Instance();
    // A copy, because draws erase entries and change weights, while ChestsCount and ChooseReward
    // still need the full size of the record.
    _chestGenerationData = CurrentSetupData().chestGenerationData;
    _keysCount = Held(data.keysCount.Value());
    _connections += data.level.OnSaved.Subscribe<&ChestsManager::OnLevelSaved>(this);
}

// Until this runs, new keys live only in _keysCount; a manager that wakes in another scene reads
// the saved count and knows nothing of them.
void ChestsManager::OnLevelSaved(const int&) {
    StoredValue<int>& keys = PlayerData::Instance().keysCount;
    keys.SetValue(_keysCount);
    keys.Save();
}

// Every hat prize, not only the best one: a hat that cannot be given would leave its chest
// empty.
void ChestsManager::CheckBestPrize() {
    if (InventoryManager::Instance().GetItemOnPointer(ItemType::Hats)) return;
    const int money = CurrentSetupData().bestMoneyReward;
    for (ChestGenerationData& content : _chestGenerationData) {
        if (content.rewardType != ChestRewardType::Hat) continue;
        // isBest and the weight stay as they were, so a converted best prize is still found by the
        // guarantee and keeps its chance in the draw.
        content.rewardType = ChestRewardType::Money;
        content.count = money;
    }
}

std::optional<ChestGenerationData> ChestsManager::GetBestPrizeReward() {
    CheckBestPrize();
    const std::optional<size_t> best = FirstBest(_chestGenerationData);
    if (!best) return std::nullopt;
    return _chestGenerationData[*best];
}

bool ChestsManager::IsGuaranteedPhase() {
    // With 2 guaranteed rewards, the phase holds while 0 or 1 best prizes have been received and
    // ends at 2.
    return PlayerData::Instance().guaranteedChestRewardsReceived.Value() <
           CurrentSetupData().numberOfGuaranteedRewards;
}

std::optional<size_t> ChestsManager::ChooseReward() {
    if (IsGuaranteedPhase()) {
        // Within the guarantee the best prize comes only with the last key of a full set.
        for (ChestGenerationData& content : _chestGenerationData) {
            // Done again at every draw of the phase, which also undoes what
            // IncreaseBestPrizeWeight added in between.
            if (content.isBest) content.initialWeight = 0;
        }
        const ChestsManagerData& record = CurrentSetupData();
        // The number of contents left when the last key of the first set is used: with 9 contents
        // and 3 keys, the chests open at 9, 8 and 7 left, and 9 - 3 + 1 = 7.
        const int lastOfSet =
            static_cast<int>(record.chestGenerationData.size()) - record.keysToChestGame + 1;
        if (static_cast<int>(_chestGenerationData.size()) == lastOfSet) {
            if (const std::optional<size_t> best = FirstBest(_chestGenerationData)) return best;
        }
    }
    // The draw runs over positions rather than contents, so that GenerateChestReward can erase
    // exactly the entry that was chosen.
    std::vector<size_t> positions(_chestGenerationData.size());
    std::iota(positions.begin(), positions.end(), size_t{0});
    return RandomElementByWeight(
        positions,
        [this](size_t at) { return static_cast<float>(_chestGenerationData[at].initialWeight); },
        world().random());
}

std::optional<ChestGenerationData> ChestsManager::GenerateChestReward() {
    CheckBestPrize();
    const std::optional<size_t> chosen = ChooseReward();
    if (!chosen) return std::nullopt;
    // Copied before the erase, which would leave a reference pointing at another entry or past the
    // end.
    const ChestGenerationData reward = _chestGenerationData[*chosen];
    _chestGenerationData.erase(_chestGenerationData.begin() + static_cast<std::ptrdiff_t>(*chosen));
    if (reward.isBest) {
        // Counted on after the guarantee too.
        StoredValue<int>& received = PlayerData::Instance().guaranteedChestRewardsReceived;
        // IsGuaranteedPhase reads this count, so saving it at once lets the guarantee end across
        // scenes and restarts.
        received.SetValue(received.Value() + 1);
        received.Save();
    }
    return reward;
}

// Works on this scene's list only, so the growth is lost with the scene; once the best prize is
// drawn there is nothing left to raise.
void ChestsManager::IncreaseBestPrizeWeight(bool byAds) {
    const ChestsManagerData& record = CurrentSetupData();
    const int step =
        byAds ? record.bestRewardWeightIncreaseByAds : record.bestRewardWeightIncreaseByKey;
    for (ChestGenerationData& content : _chestGenerationData) {
        if (content.isBest) content.initialWeight += step;
    }
}

}  // namespace game
