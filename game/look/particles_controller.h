#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/math/math.h"
#include "game/character/amount_driven.h"

namespace game {

// Particles driven by an amount from 0 to 1 (how full a fighter's element layer is): the
// amount sets how many are emitted and how big they start, between the minimum and maximum.
class ParticlesController : public AmountDriven {
public:
    std::vector<engine::assets::Link<engine::anim::ParticleSystem>> particles;
    engine::Vector2 minMaxCount{0, 1};
    engine::Vector2 minMaxSize{1, 1};
    bool isUseCustomSpace = false;
    bool isAttachToRoot = false;

    template <class V>
    void Reflect(V& v) {
        v("particles", particles);
        v("minMaxCount", minMaxCount);
        v("minMaxSize", minMaxSize);
        v("isUseCustomSpace", isUseCustomSpace);
        v("isAttachToRoot", isAttachToRoot);
    }

    float Amount() const { return amount; }
    // Applied to the systems at the next frame, when it changed.
    void SetAmount(float value) override { amount = value; }
    void SetCustomSpaceRoot(engine::Transform& rootTransform) override;
    void UpdateParticlesSystem(engine::anim::ParticleSystem& system) const;

protected:
    void Update() override;

private:
    float amount = 0;
    float _currentAmount = -1;
};

}  // namespace game
