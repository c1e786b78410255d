#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/connections.h"
#include "engine/core/random.h"
#include "game/core/e_layer_type.h"
#include "game/core/element_spawner_setup_data.h"
#include "game/core/generation_info.h"
#include "game/core/scene_singleton.h"
#include "game/persistence/generator_save_data.h"
#include "game/persistence/stored_value.h"
#include "game/remote/element_generator_data.h"
#include "game/remote/remote_setup.h"

namespace game {

// Decides which element stands at each pick-up point of a level, and the boss's elements, from
// the elements the player owns, with a memory of past levels kept in the save data: recently
// used elements rest for a few levels, a newly unlocked element comes as a target in the next
// levels, a past combination of targets is not repeated. Everything is generated once per
// scene; the random numbers are seeded with the level number, so a replay gives the same layout.
class ElementGenerator : public SceneSingleton<ElementGenerator> {
public:
    // The points of the level being played; when unset, those of the scene controller's current
    // level. With neither (a level scene started on its own) the layouts are fixed.
    std::function<const std::vector<GenerationInfo>*()> levelGenerationInfos;
    // The layer type of an element's character layer preset; none for an element without a
    // set-up in the elements library.
    std::function<std::optional<ELayerType>(EElement)> elementLayerType;
    RemoteSetup<ElementGeneratorData> setup{&BrennikGameConfig::elementGenerator,
                                            "elementGenerator",
                                            &DefaultRemoteData::elementGeneratorSetup};

    const ElementGeneratorData& DefaultSetupData() const { return setup.DefaultSetupData(); }
    const ElementGeneratorData& CurrentSetupData() { return setup.CurrentSetupData(); }

    const std::vector<EElement>& AvailableElements();
    // Point by point; generated on first use.
    std::vector<ElementSpawnerSetupData> LevelElementsData();
    std::vector<EElement> TargetElements();
    std::vector<ElementSpawnerSetupData> BossElementsData();
    std::vector<EElement> BossElements();

    // Null generationInfos: the current level's points.
    std::vector<ElementSpawnerSetupData> GenerateLevelElements(
        std::vector<EElement> availableElements, bool isBoss,
        const std::vector<GenerationInfo>* generationInfos);
    // Takes the element from one of the lists: a fresh one at random, else the excluded one
    // whose rest ends soonest. Always draws one number.
    EElement GetRandomElementType(std::vector<EElement>& availableForGenerationElements,
                                  std::vector<save::GeneratorData>& dataToExclude);
    // Puts the first lit element first and numbers the level's target entries of these
    // elements by their place in the result.
    std::vector<EElement> GetElementsOrderedByLayer(const std::vector<EElement>& elements);
    static void UpdateElementWeights(std::vector<save::GeneratorData>& collection,
                                     const save::GeneratorData& data);

    void OnItemAdded(const std::string& id);
    void OnLevelChanged(const int& level);
    void UpdateOpenedAndUsedItems(bool isBoss);

protected:
    void Awake() override;
    void Start() override;

private:
    // Entries may be shared by two points (the repair step), as the layer numbering sees them.
    using Entries = std::vector<std::shared_ptr<ElementSpawnerSetupData>>;

    Entries Generate(std::vector<EElement> available, bool isBoss,
                     const std::vector<GenerationInfo>* generationInfos);
    const Entries& LevelEntries();
    const Entries& BossEntries();
    bool IsLit(EElement element) const;

    std::uint32_t NextInt();
    double NextDouble();

    engine::Random _random;
    std::optional<std::vector<EElement>> _availableElements;
    std::optional<Entries> _levelElementsData;
    std::optional<Entries> _bossElementsData;
    bool _shouldClearCombinations = false;
    engine::Connections _connections;
};

}  // namespace game
