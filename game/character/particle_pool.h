#pragma once

#include <memory>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/addressables.h"
#include "engine/assets/template_asset.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

// A fixed number of copies of one particle template used in turn, so that frequent effects
// (blows, steps) never create objects while playing. A system still playing is restarted.
class ParticlePool {
public:
    // Makes size copies under parent (kept in the world apart from whoever plays them).
    void Fill(engine::World& world, const engine::assets::TemplateAsset& particleTemplate, int size,
              engine::Transform* parent);
    // Moves the next system to position, clears and plays it; null when the pool is empty.
    engine::anim::ParticleSystem* PlayNext(const engine::Vector3& position);

    int Size() const { return static_cast<int>(_particlesPool.size()); }
    int CurrentIndex() const { return _currentPoolIndex; }
    engine::anim::ParticleSystem* At(int index) const;

private:
    std::vector<engine::Handle<engine::anim::ParticleSystem>> _particlesPool;
    int _currentPoolIndex = 0;
};

// The pool of a component: its template from the installed game content (or the one handed
// over in code), its copies under the level controller's object.
class ParticlePoolOwner {
public:
    void SetParticleTemplate(std::shared_ptr<const engine::assets::TemplateAsset> asset) {
        _template = std::move(asset);
    }
    const ParticlePool& Pool() const { return _pool; }

protected:
    void FillPool(engine::World& world, const engine::assets::TemplateRef& reference, int size,
                  const char* who);
    ParticlePool _pool;

private:
    std::shared_ptr<const engine::assets::TemplateAsset> _template;
};

}  // namespace game
