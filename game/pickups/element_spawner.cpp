#include "game/pickups/element_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/elements/element_generator.h"
#include "game/elements/elements_library.h"
#include "game/pickups/element.h"
#include "game/scenes/addressable_assets_loader.h"

namespace game {
namespace {

EElement ElementOfPoint(int index) {
    ElementGenerator* generator = ElementGenerator::Instance();
    if (!generator || index < 0) return EElement::None;
    const auto points = generator->LevelElementsData();
    return index < static_cast<int>(points.size()) ? points[index].element : EElement::None;
}

// The element's pick-up made under parent, standing at `at`, through the scene's asset loader,
// released with its instance. Nothing (a null handle) for an element without a setup; fails when
// the template cannot be loaded.
engine::Task<engine::Handle<Element>> LoadElement(const ElementsLibrary* library, EElement element,
                                                  engine::Transform* parent,
                                                  const engine::assets::InstancePlacement& at) {
    using Made = engine::Handle<Element>;
    std::shared_ptr<const ElementSetup> setup;
    if (!library || !library->TryGetElementSetup(element, setup)) {
        return engine::Task<Made>::FromResult(Made());
    }
    AddressableAssetsLoader* loader = AddressableAssetsLoader::Instance();
    if (!loader) {
        return engine::Task<Made>::FromResult(
            engine::Error{"ElementsLibrary: the scene has no asset loader"});
    }
    engine::TaskSource<Made> done;
    loader->LoadTemplate(setup->elementAsset, parent, true, at)
        .Then([done](const engine::Result<engine::ObjectHandle>& made) mutable {
            if (!made) {
                done.Fail(made.error());
                return;
            }
            engine::GameObject* object = made.value().Get();
            done.Succeed(Made(object ? object->GetComponent<Element>() : nullptr));
        });
    return done.task();
}

}  // namespace

void ElementSpawner::Start() {
    if (IsSpawnedOnStart()) Spawn(spawnerIndex);
}

engine::Task<engine::Handle<Element>> ElementSpawner::Spawn(int index) {
    using Made = engine::Handle<Element>;
    // Made where it stands, so its collider enters the physics there and not at the road's
    // origin among every other pick-up's.
    const engine::Task<Made> load =
        LoadElement(ElementsLibrary::Instance(), ElementOfPoint(index), transform().parent(),
                    {transform().position(), transform().rotation()});
    engine::TaskSource<Made> done;
    engine::Handle<ElementSpawner> self(this);
    load.Then([self, index, done](const engine::Result<Made>& loaded) mutable {
        if (!loaded) {
            engine::Log::Warning("ElementSpawner: " + loaded.error());
            done.Fail(loaded.error());
            return;
        }
        Element* made = loaded.value().Get();
        if (self) {
            if (made) made->Initiate(index);
            self->gameObject().SetActive(false);
        }
        done.Succeed(loaded.value());
    });
    return done.task();
}

}  // namespace game
