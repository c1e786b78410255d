/*
 * Tweens a float towards the wanted amount and rounds it at each write, so the label shows whole
 * numbers only.
 */
#include "game/ui/money_counter.h"

#include "engine/math/math.h"
#include "engine/tween/value_tweens.h"

namespace game {

int MoneyCounter::shownAmount() const {
    return engine::math::RoundToInt(_shown);
}

void MoneyCounter::SetShown(float amount) {
    _shown = amount;
    if (label) label->text = std::to_string(shownAmount());
}

void MoneyCounter::CountFromZero(int amount) {
    _count.Kill();
    SetShown(0.0f);
    CountTo(amount);
}

void MoneyCounter::CountTo(int amount) {
    // A count still running is stopped first, or two tweens would write _shown together; the new
    // one continues from the value reached.
    _count.Kill();
    _count = engine::tween::To([this] { return _shown; }, [this](float value) { SetShown(value); },
                               static_cast<float>(amount), countTime)
                 .SetTarget(*this);
}

}  // namespace game
