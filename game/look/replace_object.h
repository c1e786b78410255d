#pragma once

#include "engine/assets/addressables.h"
#include "engine/core/component.h"

namespace game {

// Stands in for another template: Place swaps this object for a copy of the template at the
// same place under the same parent.
class ReplaceObject : public engine::Component {
public:
    bool isReplace = false;
    engine::assets::TemplateRef replacementTemplate;

    template <class V>
    void Reflect(V& v) {
        v("isReplace", isReplace);
        v("replacementTemplate", replacementTemplate);
    }

    // The replacement, or null when nothing was replaced (switched off, no template, or a
    // template that cannot be loaded, which is logged).
    engine::GameObject* Place();
};

}  // namespace game
