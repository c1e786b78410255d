#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/core/scene_singleton.h"

namespace game {

// The small stage away from the road where screens show a fighter in a skin, a chest or a
// single hat. Three cameras share one picture; the screens show it in a raw image and switch
// the room off when they hide.
class SkinsRoomController : public SceneSingleton<SkinsRoomController> {
public:
    engine::assets::Link<engine::GameObject> skinObject;
    engine::assets::Link<engine::anim::Animator> chestIdle;
    engine::assets::Link<engine::GameObject> chestIdleObject;
    engine::assets::Link<engine::anim::Animator> chestOpening;
    engine::assets::Link<engine::GameObject> chestOpeningObject;
    engine::assets::Link<engine::GameObject> hatRoot;
    engine::assets::Link<engine::render::Camera> roomCameraSkin;
    engine::assets::Link<engine::render::Camera> roomCameraChest;
    engine::assets::Link<engine::render::Camera> roomCameraHat;
    std::string textureName = "skins_room";
    int textureWidth = 512;
    int textureHeight = 512;

    template <class V>
    void Reflect(V& v) {
        v("skinObject", skinObject);
        v("chestIdle", chestIdle);
        v("chestIdleObject", chestIdleObject);
        v("chestOpening", chestOpening);
        v("chestOpeningObject", chestOpeningObject);
        v("hatRoot", hatRoot);
        v("roomCameraSkin", roomCameraSkin);
        v("roomCameraChest", roomCameraChest);
        v("roomCameraHat", roomCameraHat);
        v("textureName", textureName);
        v("textureWidth", textureWidth);
        v("textureHeight", textureHeight);
    }

    // The picture the cameras draw; a raw image showing textureName shows it.
    const std::shared_ptr<engine::render::RenderTexture>& Texture() const { return _texture; }

    void ShowChestIdle();
    void ShowChestOpening();
    void HideCamera();
    // Turns the fighter about the vertical axis by delta degrees.
    void RotateSkin(float delta);

protected:
    void Awake() override;

private:
    void DisableAllObject();
    void ShowChestCamera();
    void EnableCamera(engine::render::Camera* camera);

    std::shared_ptr<engine::render::RenderTexture> _texture;
};

}  // namespace game
