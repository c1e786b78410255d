/*
 * Holds the level's element setups and answers lookups by element. On waking it loads the asset
 * unless data was already set in code, then gives the element generator a function that turns an
 * element into its layer type. That function and both public lookups read the same shared data,
 * and they find nothing while there is none.
 */
#include "game/elements/elements_library.h"

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "game/elements/element_generator.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

// The lookups handed to other managers read through a handle, so they outlive the library
// safely: once it is gone every element reads as having no setup.
std::shared_ptr<const ElementSetup> SetupThrough(const engine::Handle<ElementsLibrary>& library,
                                                 EElement element) {
    std::shared_ptr<const ElementSetup> setup;
    if (!library || !library->TryGetElementSetup(element, setup)) return nullptr;
    return setup;
}

}  // namespace

void ElementsLibrary::Awake() {
    SceneSingleton::Awake();
    // Data passed to SetElementsDataSetup before waking is kept and the asset is not read. A
    // failed load is logged and leaves _data null, so later lookups return false.
    if (!_data && elementsDataSetup.isSet()) {
        if (GameContent* content = GameContent::Installed()) {
            auto loaded = content->database().Load(elementsDataSetup);
            if (loaded) {
                _data = std::move(loaded).value();
            } else {
                engine::Log::Error("ElementsLibrary: " + loaded.error());
            }
        }
    }
    const engine::Handle<ElementsLibrary> self(this);
    if (ElementGenerator* generator = ElementGenerator::Instance()) {
        generator->elementLayerType = [self](EElement element) -> std::optional<ELayerType> {
            const auto setup = SetupThrough(self, element);
            // An element without a setup and a setup without a preset both give nullopt, which the
            // generator can tell apart from a real layer type.
            if (!setup || !setup->preset) return std::nullopt;
            return setup->preset->layerType;
        };
    }
}

bool ElementsLibrary::TryGetElementSetup(EElement element,
                                         std::shared_ptr<const ElementSetup>& elementData) const {
    return _data && _data->TryGetElementSetup(element, elementData);
}

bool ElementsLibrary::TryGetElementSetup(
    const std::vector<EElement>& elements,
    std::vector<std::shared_ptr<const CharLayerPreset>>& elementsData) const {
    // Collected in a local list so that a failure part way leaves the caller's elementsData
    // untouched. An empty request succeeds and leaves elementsData empty.
    std::vector<std::shared_ptr<const CharLayerPreset>> presets;
    for (EElement element : elements) {
        std::shared_ptr<const ElementSetup> setup;
        if (!TryGetElementSetup(element, setup) || !setup->preset) return false;
        presets.push_back(setup->preset);
    }
    elementsData = std::move(presets);
    return true;
}

}  // namespace game
