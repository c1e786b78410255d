#pragma once

#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

// Drops one decorative enemy, picked at random from its templates, where it stands.
class EnemySpawn : public engine::Component {
public:
    std::vector<engine::assets::TemplateRef> enemyTemplates;
    engine::Vector3 rotationOffset{0, 0, 0};  // Euler degrees, local axes

    template <class V>
    void Reflect(V& v) {
        v("enemyTemplates", enemyTemplates);
        v("rotationOffset", rotationOffset);
    }

protected:
    void Awake() override;
};

}  // namespace game
