/*
 * Serves element setups to the level and makes their pick-ups. On waking it takes its data from
 * the asset unless some was set in code, then hands lookup functions to the element generator and
 * to the effects layer of its own scene. LoadElement finds the setup, passes its template to the
 * scene's asset loader and turns the made object into a handle to its Element component.
 */
#include "game/level/elements_library.h"

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/level/element.h"
#include "game/level/element_generator.h"
#include "game/level/vfx_layer.h"
#include "game/scenes/addressable_assets_loader.h"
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

// The effects layer of the library's own scene. A scene's roots wake in file order, so the
// layer may not be awake yet.
VFXLayer* SceneEffectsLayer(const engine::Component& library) {
    for (VFXLayer* layer : library.world().FindObjectsOfType<VFXLayer>(true)) {
        // Scenes are compared by address, so a layer belonging to another scene in the same world
        // is passed over.
        if (&layer->gameObject().scene() == &library.gameObject().scene()) return layer;
    }
    return nullptr;
}

}  // namespace

void ElementsLibrary::Awake() {
    SceneSingleton::Awake();
    // Data set in code before waking takes precedence over the asset. A failed load is only
    // logged: _data stays null and lookups report no setup.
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
    // The functions below are handed over even when nothing was loaded. They consult _data at each
    // call, so data set later through SetElementsDataSetup is found without registering them
    // again.
    const engine::Handle<ElementsLibrary> self(this);
    if (ElementGenerator* generator = ElementGenerator::Instance()) {
        generator->elementLayerType = [self](EElement element) -> std::optional<ELayerType> {
            const auto setup = SetupThrough(self, element);
            if (!setup || !setup->preset) return std::nullopt;
            return setup->preset->layerType;
        };
    }
    if (VFXLayer* effects = SceneEffectsLayer(*this)) {
        effects->applyParticlesOf = [self](EElement element) {
            const auto setup = SetupThrough(self, element);
            // An element without a setup gives an empty template reference.
            return setup ? setup->applyParticles : engine::assets::TemplateRef{};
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
    // Filled locally and moved out only on success. If the second of three elements has no preset,
    // the result is false and elementsData keeps what it held before.
    std::vector<std::shared_ptr<const CharLayerPreset>> presets;
    for (EElement element : elements) {
        std::shared_ptr<const ElementSetup> setup;
        if (!TryGetElementSetup(element, setup) || !setup->preset) return false;
        presets.push_back(setup->preset);
    }
    elementsData = std::move(presets);
    return true;
}

engine::Task<engine::Handle<Element>> ElementsLibrary::LoadElement(EElement element,
                                                                   engine::Transform* parent) {
    using Made = engine::Handle<Element>;
    std::shared_ptr<const ElementSetup> setup;
    // A missing setup is not an error: the task is already finished and holds a null handle. A
    // missing loader, checked next, makes the task fail instead.
    if (!TryGetElementSetup(element, setup)) return engine::Task<Made>::FromResult(Made());
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (!loader) {
        return engine::Task<Made>::FromResult(
            engine::Error{"ElementsLibrary: the scene has no asset loader"});
    }
    engine::TaskSource<Made> done;
    // The callback holds its own copy of done, through which it completes the task returned below.
    loader->LoadTemplate(setup->elementAsset, parent, true)
        .Then([done](const engine::Result<engine::ObjectHandle>& made) mutable {
            if (!made) {
                done.Fail(made.error());
                return;
            }
            engine::GameObject* object = made.value().Get();
            // The object may be gone by now or carry no Element component. Either way the task
            // succeeds with a null handle, so callers must test the handle as well as the result.
            done.Succeed(Made(object ? object->GetComponent<Element>() : nullptr));
        });
    return done.task();
}

}  // namespace game
