#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "engine/physics/trigger_listener.h"
#include "game/character/char_modifier.h"
#include "game/character/one_off_char_modifier_setup.h"

namespace game {

// A zone that strikes the player's fighter once, on its first contact: the full slowdown at
// once, fading to nothing over the setup's resetTime. It never arms again.
class OneOffCharModifier : public CharModifier, public engine::TriggerListener {
public:
    engine::assets::AssetRef<OneOffCharModifierSetup> setup;

    template <class V>
    void Reflect(V& v) {
        CharModifier::Reflect(v);
        v("setup", setup);
    }

    // The setup to use instead of loading setup (a zone made in code).
    void SetSetup(std::shared_ptr<const OneOffCharModifierSetup> loaded) {
        _setup = std::move(loaded);
    }

    void ProcessModifier() override;
    void ApplyModifier(Character& character) override;
    void RemoveModifier(Character& character) override;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    float ReduceBaseSpeed() const { return _setup ? _setup->reduceBaseSpeed : 0.0f; }

    std::shared_ptr<const OneOffCharModifierSetup> _setup;
    double _timeStamp = 0;
};

}  // namespace game
