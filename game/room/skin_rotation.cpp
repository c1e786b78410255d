/*
 * Turns horizontal drag movement into yaw for the current skins room, ignoring vertical movement.
 */
#include "game/room/skin_rotation.h"

#include "game/room/skins_room_controller.h"

namespace game {

void SkinRotation::OnDrag(engine::ui::PointerEventData& event) {
    if (SkinsRoomController* room = SkinsRoomController::Instance()) {
        room->RotateSkin(-speed * event.delta.x);
    }
}

}  // namespace game
