/*
 * Lays out the elements of a level and its boss as shared entries, one per point, and carries what
 * was used over to later levels. Generate works on copies of the saved lists: it fills forced
 * points, owed elements, targets and then non-targets, and finally repairs and numbers the result.
 * LevelEntries and BossEntries each cache one layout, and the boss layout needs the level layout
 * first. LevelElementsData and BossElementsData hand out copies of these. Generating writes
 * nothing to the save data; that happens in OnItemAdded and, when the level number is saved, in
 * OnLevelChanged.
 */
#include "game/elements/element_generator.h"

#include <algorithm>
#include <map>

#include "game/economy/inventory_manager.h"
#include "game/persistence/player_data.h"
#include "game/remote/brennik_manager.h"
#include "game/scenes/scene_controller.h"

namespace game {
namespace {

using Used = std::vector<save::GeneratorData>;
using Point = std::shared_ptr<ElementSpawnerSetupData>;

bool Contains(const std::vector<EElement>& elements, EElement element) {
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

bool HasEntry(const Used& entries, EElement element) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const save::GeneratorData& entry) { return entry.element == element; });
}

void RemoveElement(std::vector<EElement>& elements, EElement element) {
    std::erase(elements, element);
}

void RemoveEntries(Used& entries, EElement element) {
    std::erase_if(entries,
                  [&](const save::GeneratorData& entry) { return entry.element == element; });
}

Point MakePoint(EElement element, bool isTarget, int targetLevel) {
    return std::make_shared<ElementSpawnerSetupData>(element, isTarget, targetLevel);
}

bool StandsAtSomePoint(const std::vector<Point>& points, EElement element) {
    return std::any_of(points.begin(), points.end(),
                       [&](const Point& point) { return point && point->element == element; });
}

// Returns a reference into the player data, so edits through MutableValue act on the stored list
// itself. Level and boss keep separate memories.
StoredValue<Used>& OpenedItems(bool isBoss) {
    PlayerData& data = PlayerData::Instance();
    return isBoss ? data.bossGeneratorOpenedItems : data.generatorOpenedItems;
}

StoredValue<Used>& UsedItems(bool isBoss) {
    PlayerData& data = PlayerData::Instance();
    return isBoss ? data.bossGeneratorUsedItems : data.generatorUsedItems;
}

StoredValue<std::vector<save::GeneratorCombinationData>>& CombinationItems(bool isBoss) {
    PlayerData& data = PlayerData::Instance();
    return isBoss ? data.bossGeneratorCombinationItems : data.generatorCombinationItems;
}

// A level scene started without the scene controller: the same few elements, no state touched.
std::vector<Point> FixedLayout(bool infosGiven) {
    // Explicit points, as BossEntries passes them, get a layout of targets only.
    if (infosGiven) {
        return {MakePoint(EElement::Ice, true, 1), MakePoint(EElement::Lightning, true, 2)};
    }
    return {MakePoint(EElement::Fire, true, 1), MakePoint(EElement::Ice, false, 0),
            MakePoint(EElement::Stone, true, 2), MakePoint(EElement::Lightning, false, 0)};
}

// The points of the level the scene controller is playing; none without a controller.
std::function<const std::vector<GenerationInfo>*()> SceneLevelInfos() {
    // The empty function tells Generate that there is no level to read. The other one holds a
    // plain controller pointer, so it must not be kept longer than the controller; Generate uses
    // it only within its own call.
    SceneController* controller = SceneController::Instance();
    if (controller == nullptr || controller->LevelSequence() == nullptr) return {};
    return [controller] { return &controller->LevelSequence()->CurrentLevel().GenerationInfos(); };
}

std::vector<ElementSpawnerSetupData> Values(const std::vector<Point>& points) {
    std::vector<ElementSpawnerSetupData> values;
    // Dereferenced without a check: steps 4, 5, 7 and 8 of Generate together leave no point empty.
    for (const Point& point : points) values.push_back(*point);
    return values;
}

}  // namespace

void ElementGenerator::Awake() {
    SceneSingleton<ElementGenerator>::Awake();
    // A layout depends on the number and order of draws after this seed, so adding or moving a
    // draw shifts the later picks for the same level number.
    _random.Seed(static_cast<std::uint64_t>(PlayerData::Instance().level.Value()));
}

void ElementGenerator::Start() {
    _connections += InventoryManager::OnItemAdded.Subscribe<&ElementGenerator::OnItemAdded>(this);
    _connections +=
        PlayerData::Instance().level.OnSaved.Subscribe<&ElementGenerator::OnLevelChanged>(this);
}

std::uint32_t ElementGenerator::NextInt() {
    // Dropping the lowest bit leaves a value from 0 to 2147483647 for the modulo picks.
    return _random.NextUInt() >> 1;
}

double ElementGenerator::NextDouble() {
    // Dividing by 2 to the power of 32 maps a 32-bit draw to the range from 0 up to, but not
    // including, 1.
    return _random.NextUInt() / 4294967296.0;
}

const std::vector<EElement>& ElementGenerator::AvailableElements() {
    // The list is kept after the first call, even an empty one made without an inventory, until
    // BossEntries resets it.
    if (_availableElements) return *_availableElements;
    _availableElements.emplace();
    if (!InventoryManager::IsExist()) return *_availableElements;
    InventoryManager& inventory = InventoryManager::Instance();
    const auto owned = inventory.GetInventoryByType(ItemType::Elements);
    const bool locksCount = BrennikManager::IsElementUnlockedWithAds();
    // The result follows the order of the stacks. Picks go by position, so another order can give
    // another layout from the same seed.
    for (const auto& stack : inventory.itemsStacks) {
        if (stack->itemType != ItemType::Elements) continue;
        for (const ItemData& item : stack->AllItemsData()) {
            // An item is offered when an owned record has its id. While the ads flag is on, a
            // record marked isRewarded does not count.
            const bool offered = std::any_of(owned.begin(), owned.end(), [&](const auto& record) {
                return record.id == item.id && !(locksCount && record.isRewarded);
            });
            if (offered) _availableElements->push_back(item.ElementType());
        }
    }
    return *_availableElements;
}

const ElementGenerator::Entries& ElementGenerator::LevelEntries() {
    if (!_levelElementsData) _levelElementsData = Generate(AvailableElements(), false, nullptr);
    return *_levelElementsData;
}

const ElementGenerator::Entries& ElementGenerator::BossEntries() {
    if (_bossElementsData) return *_bossElementsData;
    // Reads the inventory again, so elements gained since the level was laid out can stand at the
    // boss too.
    _availableElements.reset();
    std::vector<EElement> candidates = AvailableElements();
    // The level's targets are not offered again to the boss. This call also generates the level
    // layout if it is still missing, which puts the level's draws before the boss's draw below.
    for (const Point& point : LevelEntries()) {
        if (point->isTarget) RemoveElement(candidates, point->element);
    }
    // One draw decides between one and two boss elements. With a factor of 0.3, a draw of 0.6
    // gives one; a draw of 0.25 gives two, provided at least two candidates are left.
    const double x = NextDouble();
    const int count =
        x > CurrentSetupData().twoElementsFactor ? 1 : (candidates.size() >= 2 ? 2 : 1);
    // Each boss point is a target without a forced element, so Generate skips its forced and
    // non-target steps here.
    const std::vector<GenerationInfo> infos(count, GenerationInfo{true, EElement::None});
    _bossElementsData = Generate(std::move(candidates), true, &infos);
    return *_bossElementsData;
}

std::vector<ElementSpawnerSetupData> ElementGenerator::LevelElementsData() {
    return Values(LevelEntries());
}

std::vector<EElement> ElementGenerator::TargetElements() {
    std::vector<EElement> targets;
    for (const Point& point : LevelEntries()) {
        if (point->isTarget) targets.push_back(point->element);
    }
    return targets;
}

std::vector<ElementSpawnerSetupData> ElementGenerator::BossElementsData() {
    return Values(BossEntries());
}

std::vector<EElement> ElementGenerator::BossElements() {
    std::vector<EElement> elements;
    for (const Point& point : BossEntries()) {
        // None remains at a point when no candidate and no donor was found; it is left out here,
        // while BossElementsData still shows it.
        if (point->element != EElement::None) elements.push_back(point->element);
    }
    return elements;
}

std::vector<ElementSpawnerSetupData> ElementGenerator::GenerateLevelElements(
    std::vector<EElement> availableElements, bool isBoss,
    const std::vector<GenerationInfo>* generationInfos) {
    // Generates anew on each call and does not touch the cached layouts, but it does advance the
    // shared random sequence and so affects what is generated later.
    return Values(Generate(std::move(availableElements), isBoss, generationInfos));
}

ElementGenerator::Entries ElementGenerator::Generate(
    std::vector<EElement> available, bool isBoss,
    const std::vector<GenerationInfo>* generationInfos) {
    // The level source is checked even when explicit points are given, so a boss in a scene
    // without a level also gets the fixed layout.
    const auto levelInfos = levelGenerationInfos ? levelGenerationInfos : SceneLevelInfos();
    if (!levelInfos) return FixedLayout(generationInfos != nullptr);

    // 1. The points, all empty.
    static const std::vector<GenerationInfo> kNoPoints;
    // The source may return null, which ends up as an empty list of points and an empty layout.
    if (generationInfos == nullptr) generationInfos = levelInfos();
    const std::vector<GenerationInfo>& infos = generationInfos ? *generationInfos : kNoPoints;
    Entries points(infos.size());

    // 2. The memory, limited to the candidates.
    Used used = UsedItems(isBoss).Value();
    std::stable_sort(used.begin(), used.end(),
                     [](const auto& a, const auto& b) { return a.weight < b.weight; });
    // Highest weight first, so the element owed for the most levels gets the first free target
    // point.
    Used opened = OpenedItems(isBoss).Value();
    std::stable_sort(opened.begin(), opened.end(),
                     [](const auto& a, const auto& b) { return a.weight > b.weight; });
    std::erase_if(used, [&](const auto& entry) { return !Contains(available, entry.element); });
    std::erase_if(opened, [&](const auto& entry) { return !Contains(available, entry.element); });

    // 3. Layer groups, only when every candidate has a layer preset.
    std::map<ELayerType, std::vector<EElement>> layerGroups;
    // The groups are built from the full candidate list, before the steps below take elements out.
    // Without groups, the layer exclusion in step 7 has no effect.
    const bool allHavePresets =
        elementLayerType && std::all_of(available.begin(), available.end(), [&](EElement e) {
            return elementLayerType(e).has_value();
        });
    if (allHavePresets) {
        for (EElement element : available)
            layerGroups[*elementLayerType(element)].push_back(element);
    }

    // 4. Forced points.
    for (size_t i = 0; i < infos.size(); ++i) {
        // A forced element is placed without checking that it is among the candidates. Taking it
        // out of both lists keeps the later steps from picking it for another point.
        if (infos[i].forcedElement == EElement::None) continue;
        points[i] = MakePoint(infos[i].forcedElement, infos[i].isTarget, 0);
        RemoveElement(available, infos[i].forcedElement);
        RemoveEntries(used, infos[i].forcedElement);
    }

    // 5. Newly unlocked elements still owed as targets.
    for (const save::GeneratorData& owed : opened) {
        if (!Contains(available, owed.element)) continue;
        // Each owed element takes the first free target point. With a non-target followed by two
        // targets, and Fire owed for 3 levels and Ice for 1, Fire goes to the second point and Ice
        // to the third. Without a free target the element stays an ordinary candidate.
        for (size_t i = 0; i < infos.size(); ++i) {
            if (points[i] || !infos[i].isTarget) continue;
            points[i] = MakePoint(owed.element, true, 0);
            available.erase(std::find(available.begin(), available.end(), owed.element));
            RemoveEntries(used, owed.element);
            break;
        }
    }

    // 6. Resting elements are no fresh candidates.
    std::erase_if(available, [&](EElement e) { return HasEntry(used, e); });
    const std::vector<EElement> nonTargetAvailable = available;
    const Used nonTargetUsed = used;

    // 7. Targets.
    const auto& combinations = CombinationItems(isBoss).Value();
    for (size_t i = 0; i < infos.size(); ++i) {
        if (points[i] || !infos[i].isTarget) continue;
        // Once a target from a listed layer group stands, the rest of that group is out for the
        // remaining targets. If the group is Ice and Stone and Ice is placed, Stone leaves both
        // lists.
        for (ELayerType layerType : CurrentSetupData().excludeLayerGroups) {
            const auto group = layerGroups.find(layerType);
            if (group == layerGroups.end()) continue;
            const auto lastLitTarget =
                std::find_if(points.rbegin(), points.rend(), [&](const Point& point) {
                    return point && point->isTarget && Contains(group->second, point->element);
                });
            if (lastLitTarget == points.rend()) continue;
            for (EElement element : group->second) {
                if (element == (*lastLitTarget)->element) continue;
                RemoveElement(available, element);
                RemoveEntries(used, element);
            }
        }
        // Copied after the layer exclusion, so the fallback below brings back elements dropped for
        // a past combination but not those dropped for their layer.
        const std::vector<EElement> combinationAvailable = available;
        const Used combinationUsed = used;
        const auto firstTarget = std::find_if(points.begin(), points.end(), [](const Point& point) {
            return point && point->isTarget;
        });
        if (firstTarget != points.end()) {
            for (const save::GeneratorCombinationData& combination : combinations) {
                // Past combinations matter only if they contain the first target. With Fire
                // standing there and Fire with Ice stored, Ice is taken from both lists.
                if (!Contains(combination.elements, (*firstTarget)->element)) continue;
                for (EElement element : combination.elements) {
                    RemoveElement(available, element);
                    RemoveEntries(used, element);
                }
            }
            // With nothing left to pick, repeating a combination is allowed. The flag makes
            // OnLevelChanged clear out stored combinations when the level is saved.
            if (available.empty() && used.empty()) {
                available = combinationAvailable;
                used = combinationUsed;
                _shouldClearCombinations = true;
            }
        }
        // Gives None when both lists are empty; step 9 deals with such points.
        points[i] = MakePoint(GetRandomElementType(available, used), true, 0);
    }

    // 8. Non-targets, from the candidates before the targets were chosen.
    available = nonTargetAvailable;
    used = nonTargetUsed;
    std::erase_if(available, [&](EElement e) { return StandsAtSomePoint(points, e); });
    std::erase_if(used,
                  [&](const auto& entry) { return StandsAtSomePoint(points, entry.element); });
    for (size_t i = 0; i < infos.size(); ++i) {
        if (points[i] || infos[i].isTarget) continue;
        points[i] = MakePoint(GetRandomElementType(available, used), false, 0);
    }

    // 9. A point left without an element shares the first filled entry of its kind.
    for (Point& point : points) {
        // Every point holds an entry by now, so none is checked for null. If no entry of the same
        // kind has an element, the point keeps None.
        if (point->element != EElement::None) continue;
        const auto donor = std::find_if(points.begin(), points.end(), [&](const Point& other) {
            return other->element != EElement::None && other->isTarget == point->isTarget;
        });
        // This copies the pointer, not the entry, so a later change of targetLevel shows at both
        // points.
        if (donor != points.end()) point = *donor;
    }

    // 10. Targets numbered in point order.
    int targetLevel = 1;
    for (const Point& point : points) {
        // A shared entry is numbered once per point and keeps the last number: two targets sharing
        // Fire get 1, then 2, and both read 2.
        if (point->isTarget) point->targetLevel = targetLevel++;
    }

    // 11. Cancel mode: every non-target is the cancel element.
    if (!BrennikManager::IsCancelElementEnabled()) return points;
    // Each point gets an entry of its own here, so points that shared one after step 9 are
    // separate from now on. Targets keep the numbers given in step 10.
    Entries cancelled;
    for (const Point& point : points) {
        cancelled.push_back(point->isTarget ? MakePoint(point->element, true, point->targetLevel)
                                            : MakePoint(CurrentSetupData().cancelElement, false,
                                                        point->targetLevel));
    }
    return cancelled;
}

EElement ElementGenerator::GetRandomElementType(
    std::vector<EElement>& availableForGenerationElements,
    std::vector<save::GeneratorData>& dataToExclude) {
    // Drawn before the lists are looked at, so even a call that returns None moves the random
    // sequence on by one and later picks stay in step.
    const std::uint32_t r = NextInt();
    if (!availableForGenerationElements.empty()) {
        // A draw of 7 with three candidates takes index 1. The element is erased, so the next call
        // with the same list cannot return it.
        const auto picked = availableForGenerationElements.begin() +
                            static_cast<long>(r % availableForGenerationElements.size());
        const EElement element = *picked;
        availableForGenerationElements.erase(picked);
        return element;
    }
    if (dataToExclude.empty()) return EElement::None;
    // Relies on the caller having sorted the list by ascending weight.
    const int lowest = dataToExclude.front().weight;
    std::vector<size_t> soonest;
    for (size_t i = 0; i < dataToExclude.size(); ++i) {
        if (dataToExclude[i].weight == lowest) soonest.push_back(i);
    }
    // Entries tied at the lowest weight share the chance. With weights 1, 1 and 3 and a draw of 5,
    // the tied indexes are 0 and 1, and 5 modulo 2 takes the second entry.
    const size_t index = soonest[r % soonest.size()];
    const EElement element = dataToExclude[index].element;
    dataToExclude.erase(dataToExclude.begin() + static_cast<long>(index));
    return element;
}

bool ElementGenerator::IsLit(EElement element) const {
    // An element without a layer preset counts as not lit.
    return elementLayerType && elementLayerType(element) == ELayerType::Lit;
}

std::vector<EElement> ElementGenerator::GetElementsOrderedByLayer(
    const std::vector<EElement>& elements) {
    std::vector<EElement> ordered = elements;
    // A single element needs no order, and the level's entries keep their numbers.
    if (ordered.size() <= 1) return ordered;
    const auto lit = std::find_if(ordered.begin(), ordered.end(),
                                  [&](EElement element) { return IsLit(element); });
    // The rotation moves only the first lit element and keeps the order of the others: Fire, Ice,
    // Stone with Stone lit becomes Stone, Fire, Ice.
    if (lit != ordered.end()) std::rotate(ordered.begin(), lit, lit + 1);
    const Entries& level = LevelEntries();
    for (size_t p = 0; p < ordered.size(); ++p) {
        // Only a target takes a layer slot: a road non-target of the same element keeps 0.
        const auto entry = std::find_if(level.begin(), level.end(), [&](const Point& point) {
            return point->isTarget && point->element == ordered[p];
        });
        // Writes into the cached layout through the shared entry, so later calls of
        // LevelElementsData show the new number.
        if (entry != level.end()) (*entry)->targetLevel = static_cast<int>(p) + 1;
    }
    return ordered;
}

void ElementGenerator::UpdateElementWeights(std::vector<save::GeneratorData>& collection,
                                            const save::GeneratorData& data) {
    // Replaces the entry as a whole, so an element that is already listed gets the new weight
    // instead of a second entry.
    const auto existing =
        std::find_if(collection.begin(), collection.end(),
                     [&](const auto& entry) { return entry.element == data.element; });
    if (existing != collection.end()) {
        *existing = data;
    } else {
        collection.push_back(data);
    }
}

void ElementGenerator::OnItemAdded(const std::string& id) {
    if (!InventoryManager::IsExist()) return;
    const auto& items = InventoryManager::Instance().AllItems();
    const auto item = items.find(id);
    if (item == items.end() || item->second.itemType != ItemType::Elements) return;
    // Only the level's list is fed, not the boss's. Adding an element that is still owed starts
    // its count again.
    auto& opened = OpenedItems(false);
    UpdateElementWeights(opened.MutableValue(), {item->second.ElementType(),
                                                 CurrentSetupData().newElementMandatoryLevels});
    opened.Save();
}

void ElementGenerator::OnLevelChanged(const int&) {
    // The weights come first, since the early return below skips only the combination: a level
    // with a single point still ages its used elements.
    UpdateOpenedAndUsedItems(false);
    UpdateOpenedAndUsedItems(true);
    if (!_levelElementsData || _levelElementsData->size() <= 1) return;
    const Entries& level = *_levelElementsData;
    std::vector<EElement> targetsCombination;
    for (const Point& point : level) {
        if (point->isTarget) targetsCombination.push_back(point->element);
    }
    auto& stored = CombinationItems(false);
    auto& combinations = stored.MutableValue();
    if (_shouldClearCombinations) {
        const EElement first = level.front()->element;
        std::erase_if(combinations, [&](const auto& combination) {
            return Contains(combination.elements, first);
        });
    }
    // Sorted, so that the same targets in another point order compare equal and are stored once.
    std::sort(targetsCombination.begin(), targetsCombination.end());
    const bool known = std::any_of(combinations.begin(), combinations.end(),
                                   [&](const auto& c) { return c.elements == targetsCombination; });
    if (!known) combinations.push_back({targetsCombination});
    stored.Save();
}

void ElementGenerator::UpdateOpenedAndUsedItems(bool isBoss) {
    // Without a level layout there is nothing to record, and the boss lists stay as they are too.
    // With a level but no boss layout, the boss weights are still lowered and nothing is added.
    if (!_levelElementsData) return;
    static const Entries kNothing;
    const Entries& data =
        isBoss ? (_bossElementsData ? *_bossElementsData : kNothing) : *_levelElementsData;
    auto& usedValue = UsedItems(isBoss);
    auto& openedValue = OpenedItems(isBoss);
    Used& used = usedValue.MutableValue();
    Used& opened = openedValue.MutableValue();

    // A stored weight may be anything; one at 0 or below goes anyway, so it is not lowered.
    for (auto& entry : used) entry.weight = std::max(entry.weight, 1) - 1;
    std::erase_if(used, [](const auto& entry) { return entry.weight <= 0; });
    for (auto& entry : opened) {
        // An owed element counts down only in levels where it stood as a target; otherwise it
        // stays owed in full.
        const bool placedAsTarget = std::any_of(data.begin(), data.end(), [&](const Point& point) {
            return point->isTarget && point->element == entry.element;
        });
        if (placedAsTarget) entry.weight = std::max(entry.weight, 1) - 1;
    }
    std::erase_if(opened, [](const auto& entry) { return entry.weight <= 0; });

    const ElementGeneratorData& tuning = CurrentSetupData();
    const bool cancelMode = BrennikManager::IsCancelElementEnabled();
    for (const Point& point : data) {
        // In cancel mode the cancel element only fills the non-target points, so it is not
        // recorded as used.
        if (cancelMode && point->element == tuning.cancelElement) continue;
        // An element still owed as a target must not rest as well. One whose count has just run
        // out was erased above and begins its rest here.
        if (HasEntry(opened, point->element)) continue;
        int weight = tuning.usedWeightTarget;
        if (!point->isTarget) {
            const auto existing = std::find_if(used.begin(), used.end(), [&](const auto& entry) {
                return entry.element == point->element;
            });
            // Standing as a non-target can lengthen a rest but not shorten it: with a usedWeight
            // of 2, a remaining weight of 4 stays 4 and a weight of 1 becomes 2.
            weight = existing != used.end() ? std::max(existing->weight, tuning.usedWeight)
                                            : tuning.usedWeight;
        }
        UpdateElementWeights(used, {point->element, weight});
    }
    usedValue.Save();
    openedValue.Save();
}

}  // namespace game
