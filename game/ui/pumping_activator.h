#pragma once

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/connections.h"
#include "game/ui/pumping.h"

namespace game {

// Listens, while enabled, to the announcement of whether upgrades are on offer. The upgrade
// row shows the offer itself, button by button, so the announcement changes nothing here.
class PumpingActivator : public engine::Component {
public:
    engine::assets::Link<Pumping> pumping;

    void Show(bool active);

    template <class V>
    void Reflect(V& v) {
        v("pumping", pumping);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connections _connections;
};

}  // namespace game
