#pragma once

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/trigger_listener.h"
#include "engine/render/renderer.h"

namespace engine::assets {
class TemplateAsset;
}

namespace game {

class Character;

// A place the player's fighter starts from: the level's default start, or a checkpoint along
// the road that the player activates by running through its trigger volume.
class PlayerSpawn : public engine::Component, public engine::TriggerListener {
public:
    bool isUseAnimator = false;
    engine::assets::Link<engine::anim::Animator> animator;
    bool isUseVfxMesh = false;
    engine::assets::Link<engine::GameObject> vfxMesh;
    // Shows designers the trigger volume; hidden in play.
    engine::assets::Link<engine::render::Renderer> bound;
    int order = 0;
    bool isDefaultSpawn = false;

    template <class V>
    void Reflect(V& v) {
        v("isUseAnimator", isUseAnimator);
        v("animator", animator);
        v("isUseVfxMesh", isUseVfxMesh);
        v("vfxMesh", vfxMesh);
        v("bound", bound);
        v("order", order);
        v("isDefaultSpawn", isDefaultSpawn);
    }

    engine::Event<PlayerSpawn*> CheckPointActivated;

    int Order() const { return order; }
    bool IsActive() const { return isActive; }
    void Activate();
    // Activates the point and makes the fighter there, placed beside the point's parent.
    Character* SpawnCharacter(const engine::assets::TemplateAsset& character);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    bool isActive = false;
};

}  // namespace game
