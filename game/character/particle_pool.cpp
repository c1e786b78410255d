/*
 * Creates a set of particle systems up front and plays them in rotation.
 * ParticlePoolOwner::FillPool obtains the template and hands it to ParticlePool::Fill, after which
 * PlayNext moves and restarts one system per call. The pool holds handles and does not own the
 * systems, so a slot can turn out null.
 */
#include "game/character/particle_pool.h"

#include <string>

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/scenes/game_content.h"

namespace game {

void ParticlePool::Fill(engine::World& world, const engine::assets::TemplateAsset& particleTemplate,
                        int size, engine::Transform* parent) {
    GameContent* content = GameContent::Installed();
    const engine::assets::BuildHooks* hooks = content ? &content->database().buildHooks() : nullptr;
    // Refilling forgets the earlier handles and restarts the rotation, but does not destroy the
    // objects made before.
    _particlesPool.clear();
    _currentPoolIndex = 0;
    for (int i = 0; i < size; ++i) {
        engine::GameObject& made =
            engine::assets::Instantiate(world, particleTemplate, parent, hooks);
        // Each copy gets a slot even if no particle system is found in it, which keeps Size()
        // equal to the number of copies.
        _particlesPool.emplace_back(
            made.GetComponentInChildren<engine::anim::ParticleSystem>(true));
    }
}

engine::anim::ParticleSystem* ParticlePool::At(int index) const {
    if (index < 0 || index >= Size()) return nullptr;
    return _particlesPool[static_cast<size_t>(index)].Get();
}

engine::anim::ParticleSystem* ParticlePool::PlayNext(const engine::Vector3& position) {
    if (_particlesPool.empty()) return nullptr;
    engine::anim::ParticleSystem* system = At(_currentPoolIndex);
    // The index advances before the null check, so an empty slot costs one turn and cannot block
    // the rotation. A pool of three plays 0, 1, 2, then 0 again.
    _currentPoolIndex = (_currentPoolIndex + 1) % Size();
    if (system == nullptr) return nullptr;
    system->transform().SetPosition(position);
    system->Restart();  // cleared, and playing from the start of its cycle
    return system;
}

void ParticlePoolOwner::FillPool(engine::World& world, const engine::assets::TemplateRef& reference,
                                 int size, const char* who) {
    // A template set in code takes precedence over the reference, and a loaded one is kept, so
    // later fills do not load again.
    if (!_template && reference.isSet()) {
        GameContent* content = GameContent::Installed();
        if (content == nullptr) return;
        auto loaded = content->database().Load(reference);
        if (!loaded) {
            engine::Log::Error(std::string(who) + ": " + loaded.error());
            return;
        }
        _template = loaded.value();
    }
    if (!_template) return;
    GameController* controller = GameController::Instance();
    _pool.Fill(world, *_template, size, controller ? &controller->transform() : nullptr);
}

}  // namespace game
