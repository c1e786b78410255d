/*
 * Puts a hat on a skin by way of its head slots. EquipHat checks the request against the wear
 * library and the slot list, then RunEquipHat empties the other slots one after another, fills the
 * named one and sets the hair mask. The counter _requests orders overlapping runs: one that finds
 * it changed after a wait stops and leaves the rest to the newer run.
 */
#include "game/character/char_slots_controller.h"

#include "engine/core/transform.h"
#include "game/character/char_head_slot.h"
#include "game/character/hero_controller.h"
#include "game/character/wear_library.h"

namespace game {

engine::Task<void> CharSlotsController::EquipHat(const std::string& id) {
    WearLibrary* wear = WearLibrary::Instance();
    WearHatSetup setup;
    if (wear == nullptr || !wear->TryGetWearHat(id, setup)) {
        return engine::Task<void>::FromResult({});
    }
    if (setup.slotIndex >= static_cast<int>(hatHeadSlots.size()) ||
        !hatHeadSlots[static_cast<std::size_t>(setup.slotIndex)]) {
        return engine::Task<void>::FromResult(
            engine::Error{"hat '" + id + "': skin '" + gameObject().name() + "' has no head slot " +
                          std::to_string(setup.slotIndex)});
    }
    engine::TaskSource<void> done;
    // Counted only after the checks, so an unknown id or a missing slot does not cut short a run
    // under way.
    StartCoroutine(RunEquipHat(id, setup.slotIndex, ++_requests, done));
    return done.task();
}

engine::Coroutine CharSlotsController::RunEquipHat(std::string id, int slotIndex, int request,
                                                   engine::TaskSource<void> done) {
    for (std::size_t i = 0; i < hatHeadSlots.size(); ++i) {
        CharHeadSlot* slot = hatHeadSlots[i].get();
        if (static_cast<int>(i) == slotIndex || slot == nullptr) continue;
        const engine::Result<void> emptied = co_await slot->Equip("");
        if (!emptied) {
            done.Fail(emptied.error());
            co_return;
        }
        // A newer request empties and fills the slots itself.
        if (request != _requests) {
            done.Succeed();
            co_return;
        }
    }
    // Looked up again because the slot may have been destroyed during the waits above.
    CharHeadSlot* holder = hatHeadSlots[static_cast<std::size_t>(slotIndex)].get();
    if (holder == nullptr) {
        done.Fail("hat '" + id + "': its head slot is gone");
        co_return;
    }
    const engine::Result<void> worn = co_await holder->Equip(id);
    if (!worn) {
        done.Fail(worn.error());
        co_return;
    }
    // An overtaken run must not set the mask, which belongs to the newer hat.
    if (request != _requests) {
        done.Succeed();
        co_return;
    }
    if (HeroController* hero = heroController.get()) {
        if (const engine::Transform* plane = holder->CutPlaneTransform()) {
            // The mask takes the plane's offset from the hair and its local down axis, which is
            // (0, -1, 0) when the plane is unrotated.
            hero->EnableHairsMask(plane->position() - hero->HairsPosition(),
                                  plane->localRotation() * engine::Vector3(0, -1, 0));
        } else {
            hero->DisableHairMask();
        }
    }
    done.Succeed();
}

}  // namespace game
