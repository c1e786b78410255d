#pragma once

#include <memory>

#include "engine/assets/asset_ref.h"
#include "engine/physics/trigger_listener.h"
#include "game/character/char_modifier.h"
#include "game/character/constant_char_modifier_setup.h"

namespace game {

// A zone that slows the player's fighter for as long as it is inside the zone's trigger volume,
// and again on every new entry.
class ConstantCharModifier : public CharModifier, public engine::TriggerListener {
public:
    engine::assets::AssetRef<ConstantCharModifierSetup> setup;

    template <class V>
    void Reflect(V& v) {
        CharModifier::Reflect(v);
        v("setup", setup);
    }

    // The setup to use instead of loading setup (a zone made in code).
    void SetSetup(std::shared_ptr<const ConstantCharModifierSetup> loaded) {
        _setup = std::move(loaded);
    }

    void ApplyModifier(Character& character) override;
    void RemoveModifier(Character& character) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const ConstantCharModifierSetup> _setup;
};

}  // namespace game
