/*
 * Keeps the effects layer attached to the transform it is given and plays effects on it or in the
 * scene. Initiate has to run first: it parents the layer, stores the two static handles and makes
 * one effect for each element point of the generator. PlayElementParticles then picks an effect by
 * the point's index, while the two Apply methods reparent a particle system they are handed and
 * play it.
 */
#include "game/road/vfx_layer.h"

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/elements/element_generator.h"
#include "game/elements/elements_library.h"
#include "game/scenes/game_content.h"

namespace game {
namespace {

// The elements' design data that came with the layer's own scene; the flow's instance may
// belong to another level scene still loaded.
const ElementsLibrary* SceneElementsLibrary(const engine::Component& layer) {
    for (const ElementsLibrary* library : layer.world().FindObjectsOfType<ElementsLibrary>(true)) {
        // Scenes are compared by address, so a library from another loaded scene is passed over
        // even if it is found first.
        if (&library->gameObject().scene() == &layer.gameObject().scene()) return library;
    }
    return nullptr;
}

}  // namespace

engine::Transform* VFXLayer::LayerTransform() {
    engine::GameObject* layer = _layer.Get();
    return layer ? &layer->transform() : nullptr;
}

engine::Transform* VFXLayer::SceneTransform() {
    engine::GameObject* scene = _scene.Get();
    return scene ? &scene->transform() : nullptr;
}

void VFXLayer::Initiate(engine::Transform& copyFrom) {
    const ElementsLibrary* library = SceneElementsLibrary(*this);
    engine::Transform& layer = transform();
    layer.SetParent(&copyFrom, false);
    // Set after the parenting, so that offset is measured from copyFrom.
    layer.SetLocalPosition(offset);
    _layer = gameObject().handle();
    GameController* controller = GameController::Instance();
    // Without a controller the handle is emptied, and SceneTransform returns null instead of an
    // object from an earlier level.
    _scene = controller ? controller->gameObject().handle() : engine::ObjectHandle{};

    ElementGenerator* generator = ElementGenerator::Instance();
    // The layer is already attached and its handles set by now; only the effect slots are left as
    // they were.
    if (generator == nullptr) return;
    _elementsParticles.clear();
    for (const ElementSpawnerSetupData& point : generator->LevelElementsData()) {
        // An empty handle is stored too. Skipping it would shift the later slots, and an index
        // would then play the effect of another point.
        _elementsParticles.push_back(MakeParticles(library, point.element));
    }
}

engine::Handle<engine::anim::ParticleSystem> VFXLayer::MakeParticles(const ElementsLibrary* library,
                                                                     EElement element) {
    GameContent* content = GameContent::Installed();
    std::shared_ptr<const ElementSetup> setup;
    // A point with no setup, or a setup with no effect, gives an empty slot without a message;
    // only a load that fails is logged.
    if (library == nullptr || content == nullptr || !library->TryGetElementSetup(element, setup)) {
        return {};
    }
    const engine::assets::TemplateRef& reference = setup->applyParticles;
    if (!reference.isSet()) return {};
    auto loaded = content->database().Load(reference);
    if (!loaded) {
        engine::Log::Error("Element effect: " + loaded.error());
        return {};
    }
    // Made as a child of the layer, so the effect travels with the runner and need not be moved
    // when it plays.
    engine::GameObject& made = engine::assets::Instantiate(world(), *loaded.value(), &transform(),
                                                           &content->database().buildHooks());
    return made.GetComponentInChildren<engine::anim::ParticleSystem>(true);
}

void VFXLayer::PlayElementParticles(int elementIndex) {
    // An index outside the slots is ignored, and an empty slot or a destroyed effect plays
    // nothing.
    if (elementIndex < 0 || elementIndex >= static_cast<int>(_elementsParticles.size())) return;
    if (auto* particles = _elementsParticles[static_cast<size_t>(elementIndex)].Get()) {
        particles->Play();
    }
}

void VFXLayer::ApplyOnLayer(engine::anim::ParticleSystem& particles) {
    particles.transform().SetParent(&transform(), false);
    particles.Play();
}

void VFXLayer::ApplyOnScene(engine::anim::ParticleSystem& particles) {
    // The parent is null when there is no level flow object.
    particles.transform().SetParent(SceneTransform(), true);
    particles.Play();
}

void VFXLayer::OnDestroy() {
    // The handle is shared by all layers, so it is cleared only if it still names this one. A
    // newer layer that has already run Initiate keeps its entry when the old one is destroyed
    // afterwards.
    if (_layer.Get() == &gameObject()) _layer = engine::ObjectHandle{};
}

}  // namespace game
