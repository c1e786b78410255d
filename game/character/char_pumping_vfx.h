#pragma once

#include "engine/anim/particle_system.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "game/core/pumping_type.h"

namespace game {

// The player's power-up glow and sound each time an upgrade is bought.
class CharPumpingVfx : public engine::Component {
public:
    engine::assets::Link<engine::anim::ParticleSystem> particles;

    template <class V>
    void Reflect(V& v) {
        v("particles", particles);
    }

    void PlayVfx(PumpingType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connections _connections;
};

}  // namespace game
