#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/key_value_store.h"
#include "game/character/constant_char_modifier.h"
#include "game/character/one_off_char_modifier.h"
#include "game/character/pawn.h"
#include "game/core/game_controller.h"
#include "game/core/level_flow_ports.h"
#include "game/road/vfx_layer.h"
#include "tests/game/character/fighter_fixture.h"
#include "tests/game/character/prebuilt_stage.h"

namespace game::testing {

// The player's fighter on a grounded road, known to the level flow, with the runner's effects
// layer; zones are made beside it and touched by colliders tagged as a case needs.
class ModifierFixture : public FighterFixture {
protected:
    ModifierFixture() {
        engine::KeyValueStore::InstallDevice(engine::KeyValueStore::InMemory());
        MakeRoad();
        Floor(-5, 5, -10, 400);
        FighterParts parts;
        parts.armature = Humanoid();
        parts.controller = FighterController();
        parts.isPlayer = true;
        parts.isUseRagdoll = false;
        player_ = &Fighter(parts);
        auto& flow = world_.CreateObject("Level flow");
        flow.AddComponent<PrebuiltStage>().player = player_;
        flow.AddComponent<GameController>();
        layer_ = &world_.CreateObject("VFX Layer").AddComponent<VFXLayer>();
        layer_->Initiate(player_->transform());
        Step();
        Step();
    }
    ~ModifierFixture() override { engine::KeyValueStore::InstallDevice(nullptr); }

    engine::Collider& Body(const std::string& tag) {
        auto& body = world_.CreateObject(tag + " body");
        if (!tag.empty()) body.SetTag(tag);
        return body.AddComponent<engine::BoxCollider>();
    }

    // A zone made asleep, so that its effect (a child it plays on starting) is linked before
    // it wakes, as a template's would be.
    template <class Zone, class Setup>
    Zone& MakeZone(std::shared_ptr<Setup> setup, bool withEffect) {
        auto& object = world_.CreateObject("Zone");
        object.SetActive(false);
        auto& zone = object.AddComponent<Zone>();
        zone.SetSetup(std::move(setup));
        zone.isMakeCharacterHit = withEffect;
        if (withEffect) {
            auto& effect = world_.CreateObject("Splash");
            effect.transform().SetParent(&object.transform(), false);
            effect.AddComponent<engine::anim::ParticleSystem>().playOnAwake = false;
            zone.applyParticles.Bind(effect);
        }
        object.SetActive(true);
        return zone;
    }

    ConstantCharModifier& Constant(float reduceBaseSpeed, bool withEffect = false) {
        auto setup = std::make_shared<ConstantCharModifierSetup>();
        setup->reduceBaseSpeed = reduceBaseSpeed;
        return MakeZone<ConstantCharModifier>(setup, withEffect);
    }

    OneOffCharModifier& OneOff(float reduceBaseSpeed, float resetTime) {
        auto setup = std::make_shared<OneOffCharModifierSetup>();
        setup->reduceBaseSpeed = reduceBaseSpeed;
        setup->resetTime = resetTime;
        return MakeZone<OneOffCharModifier>(setup, false);
    }

    bool IsHitPlaying() const {
        const auto* animator =
            player_->GetPawn()->gameObject().GetComponent<engine::anim::Animator>();
        return animator != nullptr && animator->IsInState(1, "Hit");
    }

    // Steps until the hit reaction is over (a bounded wait).
    void UntilHitEnds() {
        for (int frame = 0; frame < 600 && IsHitPlaying(); ++frame) Step();
    }

    Character* player_ = nullptr;
    VFXLayer* layer_ = nullptr;
};

}  // namespace game::testing
