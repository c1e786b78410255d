/*
 * Polls for the current skins room and asks each newly found one for the chosen view. The picture
 * is built once, on first contact, and then serves later rooms too.
 */
#include "game/room/skins_room_preview.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/e_skin.h"
#include "game/room/skin_rotation.h"
#include "game/room/skins_room_controller.h"

namespace game {
namespace {

constexpr float kPictureSize = 900.0f;  // in the canvas's 1080-wide units
constexpr int kAboveTheScreens = 50;    // the fader stays above it

}  // namespace

void SkinsRoomPreview::Update() {
    SkinsRoomController* room = SkinsRoomController::Instance();
    // Each room is asked only once, so changing view afterwards takes effect when another room
    // appears.
    if (room == nullptr || room == _shownIn.Get()) return;
    _shownIn = engine::Handle<SkinsRoomController>(room);
    switch (view) {
        // ESkin::None and the empty hat id below both stand for the player's current selection.
        case SkinsRoomView::Skin: room->ShowSkinCamera(ESkin::None, true); break;
        case SkinsRoomView::Hat: room->ShowHat(""); break;
        case SkinsRoomView::ChestIdle: room->ShowChestIdle(); break;
        case SkinsRoomView::ChestOpening: room->ShowChestOpening(); break;
    }
    if (!_picture) BuildPicture(*room);
}

void SkinsRoomPreview::BuildPicture(const SkinsRoomController& room) {
    engine::GameObject& canvas = world().CreateObject("Skins Room Preview", &transform());
    auto& screen = canvas.AddComponent<engine::ui::RectTransform>();
    screen.Stretch();
    canvas.AddComponent<engine::ui::Canvas>().SetSortOrder(kAboveTheScreens);
    auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::GameObject& picture = world().CreateObject("Picture", &canvas.transform());
    auto& frame = picture.AddComponent<engine::ui::RectTransform>();
    frame.SetSizeDelta({kPictureSize, kPictureSize});
    // The picture is tied to the texture's name, not to the room, so it fits a later room that
    // uses the same textureName.
    picture.AddComponent<engine::ui::RawImage>().texture = room.textureName;
    // Finds the room through its Instance on each drag, so it needs no link when rooms change.
    picture.AddComponent<SkinRotation>();
    _picture = canvas.handle();
}

}  // namespace game
