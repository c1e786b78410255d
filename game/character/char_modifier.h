#pragma once

#include "engine/core/component.h"

namespace game {

class Character;

// A zone on the road that changes how a fighter runs while it holds it. The fighter sums the
// Speed of the modifiers it holds after every frame and calls ProcessModifier on each, which
// may let go. Kinds of zones derive from this.
class CharModifier : public engine::Component {
public:
    virtual float Speed() const { return _speed; }
    virtual void SetSpeed(float speed) { _speed = speed; }
    virtual void ProcessModifier() {}
    virtual void ApplyModifier(Character& character);
    virtual void RemoveModifier(Character& character);

private:
    float _speed = 0;
};

}  // namespace game
