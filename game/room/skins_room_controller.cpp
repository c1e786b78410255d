#include "game/room/skins_room_controller.h"

#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace game {
namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void SkinsRoomController::Awake() {
    SceneSingleton::Awake();
    _texture = std::make_shared<engine::render::RenderTexture>(
        engine::render::RenderTexture{textureName, textureWidth, textureHeight});
    // The room draws nothing until a screen asks for a view.
    HideCamera();
}

void SkinsRoomController::DisableAllObject() {
    SetActive(skinObject.get(), false);
    SetActive(chestIdleObject.get(), false);
    SetActive(chestOpeningObject.get(), false);
}

void SkinsRoomController::EnableCamera(engine::render::Camera* camera) {
    if (camera == nullptr) return;
    camera->targetTexture = _texture;
    camera->SetEnabled(true);
}

void SkinsRoomController::ShowChestCamera() {
    DisableAllObject();
    EnableCamera(roomCameraChest.get());
}

void SkinsRoomController::ShowChestIdle() {
    ShowChestCamera();
    SetActive(chestIdleObject.get(), true);
    if (engine::anim::Animator* animator = chestIdle.get()) animator->Play("Idle");
}

void SkinsRoomController::ShowChestOpening() {
    ShowChestCamera();
    SetActive(chestOpeningObject.get(), true);
    if (engine::anim::Animator* animator = chestOpening.get()) animator->Play("Opening_01");
}

void SkinsRoomController::HideCamera() {
    DisableAllObject();
    for (engine::render::Camera* camera :
         {roomCameraSkin.get(), roomCameraChest.get(), roomCameraHat.get()}) {
        if (camera == nullptr) continue;
        camera->SetEnabled(false);
        camera->targetTexture = nullptr;
    }
}

void SkinsRoomController::RotateSkin(float delta) {
    engine::GameObject* skin = skinObject.get();
    if (skin == nullptr) return;
    const float yaw = engine::math::EulerAngles(skin->transform().localRotation()).y;
    skin->transform().SetLocalRotation(engine::math::Euler(0.0f, yaw + delta, 0.0f));
}

}  // namespace game
