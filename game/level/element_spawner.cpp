/*
 * Puts a pick-up in the spawner's place. Spawn reads the element for its index from the
 * generator's level data, has the library load that element's template, then positions and
 * initiates the result and switches the spawner off. The task it returns completes after those
 * steps, or fails with the load's error and leaves the spawner active.
 */
#include "game/level/element_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/level/element.h"
#include "game/level/element_generator.h"
#include "game/level/elements_library.h"

namespace game {
namespace {

EElement ElementOfPoint(int index) {
    ElementGenerator* generator = ElementGenerator::Instance();
    // A missing generator, a negative index and an index past the end all read as None. With 3
    // points, 0 to 2 are valid and 3 gives None.
    if (!generator || index < 0) return EElement::None;
    const auto points = generator->LevelElementsData();
    return index < static_cast<int>(points.size()) ? points[index].element : EElement::None;
}

}  // namespace

void ElementSpawner::Start() {
    if (IsSpawnedOnStart()) Spawn(spawnerIndex);
}

engine::Task<engine::Handle<Element>> ElementSpawner::Spawn(int index) {
    using Made = engine::Handle<Element>;
    ElementsLibrary* library = ElementsLibrary::Instance();
    const EElement element = ElementOfPoint(index);
    // The pick-up is made under the spawner's parent rather than the spawner, so it is not
    // switched off along with it.
    const engine::Task<Made> load = library ? library->LoadElement(element, transform().parent())
                                            : engine::Task<Made>::FromResult(Made());
    engine::TaskSource<Made> done;
    engine::Handle<ElementSpawner> self(this);
    load.Then([self, index, done](const engine::Result<Made>& loaded) mutable {
        if (!loaded) {
            engine::Log::Warning("ElementSpawner: " + loaded.error());
            done.Fail(loaded.error());
            return;
        }
        Element* made = loaded.value().Get();
        // The load can finish after the spawner is destroyed, so the handle is tested before its
        // transform is read. An empty result still switches the spawner off.
        if (self) {
            if (made) {
                made->transform().SetPositionAndRotation(self->transform().position(),
                                                         self->transform().rotation());
                made->Initiate(index);
            }
            self->gameObject().SetActive(false);
        }
        done.Succeed(loaded.value());
    });
    return done.task();
}

}  // namespace game
