#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/room/skins_room_view.h"

namespace game {

class SkinsRoomController;

// A look into the skins room whatever the screens show: the chosen view of every
// level's room, its picture over the game and turnable by a drag, for whoever checks the
// room's content.
class SkinsRoomPreview : public engine::Component {
public:
    SkinsRoomView view = SkinsRoomView::Skin;

protected:
    void Update() override;

private:
    void BuildPicture(const SkinsRoomController& room);

    engine::Handle<SkinsRoomController> _shownIn;
    engine::ObjectHandle _picture;
};

}  // namespace game
