/*
 * Links element setups to their layer presets and builds the lookup from element to setup.
 * ElementsDataSetup::Link loads the setups and then indexes them, so TryGetElementSetup finds
 * nothing before it has run.
 */
#include "game/elements/elements_data_setup.h"

#include "engine/assets/asset_database.h"
#include "game/scenes/linked_record_asset_type.h"

namespace game {

engine::Result<void> ElementSetup::Link(engine::assets::AssetDatabase& database) {
    if (element == EElement::None) return engine::Error{"member 'element': None has no setup"};
    // An element without a layer preset is valid; preset is then left as it is.
    if (!characterPreset.isSet()) return {};
    auto loaded = database.Load(characterPreset);
    if (!loaded) return engine::Error{"member 'characterPreset': " + loaded.error()};
    preset = std::move(loaded).value();
    return {};
}

engine::Result<void> ElementsDataSetup::Link(engine::assets::AssetDatabase& database) {
    auto loaded = LoadAll(database, characterElementsSetup, "characterElementsSetup");
    if (!loaded) return engine::Error{loaded.error()};
    setups = std::move(loaded).value();
    return BuildElementsList();
}

engine::Result<void> ElementsDataSetup::BuildElementsList() {
    // Emptied first, or a second build would report its own earlier entries as duplicates.
    _elementsList.clear();
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // emplace does not overwrite, so a second setup for the same element is an error, reported
        // with the index of the later one.
        if (!_elementsList.emplace(setups[i]->element, setups[i]).second) {
            return engine::Error{
                "member 'characterElementsSetup[" + std::to_string(i) + "]': element " +
                std::to_string(static_cast<int>(setups[i]->element)) + " has a setup already"};
        }
    }
    return {};
}

bool ElementsDataSetup::TryGetElementSetup(
    EElement element, std::shared_ptr<const ElementSetup>& elementSetup) const {
    const auto found = _elementsList.find(element);
    // On a miss the caller's pointer is left unchanged, so the return value must be checked.
    if (found == _elementsList.end()) return false;
    elementSetup = found->second;
    return true;
}

}  // namespace game
