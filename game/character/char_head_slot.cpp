/*
 * Loads a hat asynchronously and swaps it into the slot, keeping at most the one that was asked
 * for last. Equip numbers each request and starts RunEquip, which waits for the wear library and
 * then compares its number with the newest before it touches the slot. The worn hat stays on until
 * its successor has loaded, and a failed load leaves it in place.
 */
#include "game/character/char_head_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/character/char_armature_setup.h"
#include "game/character/wear_library.h"

namespace game {

void CharHeadSlot::Start() {
    RideOnBone();
}

void CharHeadSlot::RideOnBone() {
    // Both Start and Equip call this, since a hat may be asked for before Start has run. The flag
    // is set only after success, so a missing rig or bone leaves the next call free to try again.
    if (_isOnBone || bone.empty()) return;
    engine::Transform* parent = transform().parent();
    CharArmatureSetup* rig =
        parent ? parent->gameObject().GetComponentInParent<CharArmatureSetup>() : nullptr;
    engine::Transform* holder = rig ? rig->Bone(bone) : nullptr;
    if (holder == nullptr) return;
    transform().SetParent(holder, false);
    _isOnBone = true;
}

engine::Transform* CharHeadSlot::CutPlaneTransform() const {
    engine::GameObject* plane = _cutPlane.Get();
    return plane ? &plane->transform() : nullptr;
}

engine::Task<void> CharHeadSlot::Equip(const std::string& id) {
    RideOnBone();
    engine::TaskSource<void> done;
    StartCoroutine(RunEquip(id, ++_requests, done));
    return done.task();
}

// id is taken by value because the coroutine is suspended during the load and may outlive the
// caller's string.
engine::Coroutine CharHeadSlot::RunEquip(std::string id, int request,
                                         engine::TaskSource<void> done) {
    engine::ObjectHandle loaded;
    if (WearLibrary* wear = WearLibrary::Instance()) {
        const engine::Result<engine::ObjectHandle> made = co_await wear->LoadHat(id, transform());
        if (!made) {
            done.Fail(made.error());
            co_return;
        }
        loaded = made.value();
        // Released whenever it goes: replaced, dropped, or with the skin it sits on.
        WearLibrary* owner = WearLibrary::Instance();
        if (engine::GameObject* hat = loaded.Get(); hat && owner)
            owner->ReleaseAfterDestroy(*hat, id);
    }
    // If request 1 ends after request 2 was made, 1 differs from 2: its hat is destroyed, yet its
    // task succeeds, because being overtaken is no error.
    if (request != _requests) {
        // A newer request owns the slot; this hat would be a second one.
        if (engine::GameObject* late = loaded.Get()) world().Destroy(*late);
        done.Succeed();
        co_return;
    }
    if (engine::GameObject* worn = _currentSlotObject.Get()) {
        _cutPlane = {};
        world().Destroy(*worn);
    }
    // An empty handle is valid here and leaves the slot bare, with id still recorded as current.
    _currentSlotObject = loaded;
    if (engine::GameObject* hat = loaded.Get(); hat && hat->transform().childCount() > 0) {
        engine::GameObject& marker = hat->transform().GetChild(0)->gameObject();
        _cutPlane = marker.handle();
        // The marker is only switched off, not destroyed, because CutPlaneTransform still reads
        // its placement.
        marker.SetActive(false);
    }
    _currentHatId = id;
    done.Succeed();
}

}  // namespace game
