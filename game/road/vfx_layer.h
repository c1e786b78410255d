#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/core/e_element.h"
#include "game/core/scene_singleton.h"

namespace game {

class ElementsLibrary;

// The effects layer that rides with the runner: one pick-up effect per element point of the
// level, played when that point is picked up, and the place where other effects are put to
// play on the runner or left behind in the scene.
class VFXLayer : public SceneSingleton<VFXLayer> {
public:
    engine::Vector3 offset{0.0f};

    template <class V>
    void Reflect(V& v) {
        v("offset", offset);
    }

    // The living layer's transform, or null.
    static engine::Transform* LayerTransform();
    // Where effects that stay in the scene go: the level flow's object (null without one).
    static engine::Transform* SceneTransform();

    void Initiate(engine::Transform& copyFrom);
    void PlayElementParticles(int elementIndex);
    void ApplyOnLayer(engine::anim::ParticleSystem& particles);
    void ApplyOnScene(engine::anim::ParticleSystem& particles);
    // The pick-up effect slots, one per element point (null where there is none).
    const std::vector<engine::Handle<engine::anim::ParticleSystem>>& elementsParticles() const {
        return _elementsParticles;
    }

protected:
    void OnDestroy() override;

private:
    engine::Handle<engine::anim::ParticleSystem> MakeParticles(const ElementsLibrary* library,
                                                               EElement element);

    inline static engine::ObjectHandle _layer;
    inline static engine::ObjectHandle _scene;
    std::vector<engine::Handle<engine::anim::ParticleSystem>> _elementsParticles;
};

}  // namespace game
