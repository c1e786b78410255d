#pragma once

#include <string>

#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace game {

// A money label that counts up to a new amount instead of jumping there.
class MoneyCounter : public engine::Component {
public:
    engine::assets::Link<engine::ui::Text> label;
    float countTime = 0.8f;

    // Counts from the amount shown now.
    void CountTo(int amount);
    // Counts from zero.
    void CountFromZero(int amount);
    int shownAmount() const;

    template <class V>
    void Reflect(V& v) {
        v("label", label);
        v("countTime", countTime);
    }

private:
    void SetShown(float amount);

    float _shown = 0.0f;
    engine::tween::Tween _count;
};

}  // namespace game
