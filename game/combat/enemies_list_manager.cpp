/*
 * Chooses the boss's skin and moves the new-skin bar forward after a win. The bar's pieces
 * (currentSkin) and the rotation (enemiesList) live in PlayerData, while the skin to be awarded
 * comes from the inventory's pointer. GetCurrentEnemySkin asks IsNewSkinNext first and otherwise
 * takes the front of the rotation. NextEnemy adds the won pieces, raises the level and then
 * prepares the rotation for the next fight. Adding pieces changes what IsNewSkinNext answers, so
 * it has to be asked about the won level before that.
 */
#include "game/combat/enemies_list_manager.h"

#include <algorithm>

#include "engine/math/integer.h"
#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"

namespace game {
namespace {

bool CanFillABar(const EnemiesListData& data) {
    // std::all_of is true for an empty list, so emptiness is tested on its own. Together the two
    // tests let GetPiecesPerLevel divide by an entry and call back().
    return !data.levelsToNewSkin.empty() &&
           std::all_of(data.levelsToNewSkin.begin(), data.levelsToNewSkin.end(),
                       [](int levels) { return levels >= 1; });
}

}  // namespace

void EnemiesListManager::Awake() {
    SceneSingleton<EnemiesListManager>::Awake();
    _currentLevel = PlayerData::Instance().level.Value();
}

std::string EnemiesListManager::CheckLevelsToNewSkin(const EnemiesListData& data) {
    return CanFillABar(data) ? std::string() : "levelsToNewSkin needs entries of 1 or more";
}

EnemiesListData EnemiesListManager::OneLevelPerSkin() {
    EnemiesListData data;
    data.levelsToNewSkin = {1};
    return data;
}

int EnemiesListManager::GetPiecesPerLevel() {
    const std::vector<int>& levels = CurrentSetupData().levelsToNewSkin;
    // Each entry covers as many levels as its value. With {2, 3} and maxPieces 100, levels 1 and 2
    // give 50 pieces each and levels 3 to 5 give 34, rounded up so that three wins reach 100.
    // Later levels repeat the last entry.
    int c = _currentLevel - 1;
    for (const int entry : levels) {
        if (c < entry) return engine::math::CeilDivide(maxPieces, entry);
        c -= entry;
    }
    return engine::math::CeilDivide(maxPieces, levels.back());
}

ESkin EnemiesListManager::NextSkinOnPointer() {
    const auto item = InventoryManager::Instance().GetItemOnPointer(ItemType::Skins);
    return item ? item->Skin() : ESkin::None;
}

bool EnemiesListManager::IsNewSkinNext() {
    const int pieces = PlayerData::Instance().currentSkin.Value();
    return engine::math::SaturatingAdd(pieces, GetPiecesPerLevel()) >= maxPieces &&
           InventoryManager::Instance().GetItemOnPointer(ItemType::Skins).has_value();
}

void EnemiesListManager::Initiate() {
    std::vector<ESkin> skins;
    InventoryManager& inventory = InventoryManager::Instance();
    for (const auto& record : inventory.GetInventoryByType(ItemType::Skins)) {
        skins.push_back(inventory.AllItems().at(record.id).Skin());
    }
    for (const ESkin excluded : excludeSkins) {
        const auto found = std::find(skins.begin(), skins.end(), excluded);
        if (found != skins.end()) skins.erase(found);
    }
    auto& rotation = PlayerData::Instance().enemiesList;
    // Keeps the rotation from staying empty, because GetCurrentEnemySkin calls front() right after
    // this. The skin added may be ESkin::None.
    if (skins.empty()) skins.push_back(NextSkinOnPointer());
    rotation.MutableValue().insert(rotation.MutableValue().end(), skins.begin(), skins.end());
    rotation.Save();
}

ESkin EnemiesListManager::GetCurrentEnemySkin() {
    if (PlayerData::Instance().enemiesList.Value().empty()) Initiate();
    if (IsNewSkinNext()) return NextSkinOnPointer();
    return PlayerData::Instance().enemiesList.Value().front();
}

std::pair<float, float> EnemiesListManager::AddItemPieces() {
    const bool wasFull = IsNewSkinNext();
    auto& pieces = PlayerData::Instance().currentSkin;
    const int old = pieces.Value();
    pieces.SetValue(engine::math::SaturatingAdd(old, GetPiecesPerLevel()));
    // Taken before the reset below, so the returned bar ends full: 68 pieces plus 34 give 0.68 and
    // 1.0, while 0 is stored.
    const int reached = std::clamp(pieces.Value(), 0, maxPieces);
    if (wasFull) {
        pieces.SetValue(0);
        InventoryManager::Instance().AddSkinOnPoint(true);
    }
    pieces.Save();
    return {static_cast<float>(old) / maxPieces, static_cast<float>(reached) / maxPieces};
}

std::pair<float, float> EnemiesListManager::NextEnemy(bool& isNewSkin) {
    isNewSkin = IsNewSkinNext();
    const auto bar = AddItemPieces();
    _currentLevel = engine::math::SaturatingAdd(_currentLevel, 1);
    auto& rotation = PlayerData::Instance().enemiesList;
    // This now asks about the coming level. If it awards X, {A, B} becomes {A, B, X} and X is worn
    // through the pointer; the win after that moves A to the back, so B comes next.
    if (IsNewSkinNext()) {
        rotation.MutableValue().push_back(NextSkinOnPointer());
    } else {
        const ESkin current = GetCurrentEnemySkin();
        auto& skins = rotation.MutableValue();
        const auto found = std::find(skins.begin(), skins.end(), current);
        if (found != skins.end()) skins.erase(found);
        skins.push_back(current);
    }
    rotation.Save();
    return bar;
}

}  // namespace game
