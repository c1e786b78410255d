#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/link.h"
#include "engine/core/connections.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/character/char_skin_view.h"
#include "game/core/e_skin.h"
#include "game/core/scene_singleton.h"

namespace game {

// The small stage away from the road where screens show a fighter in a skin, a chest or a
// single hat. Three cameras share one picture; the screens show it in a raw image and switch
// the room off when they hide.
class SkinsRoomController : public SceneSingleton<SkinsRoomController> {
public:
    engine::assets::Link<CharSkinView> skin;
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
        v("skin", skin);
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

    // The fighter in newSkin (ESkin::None: the player's selected skin), with the selected hat
    // or without a hat.
    void ShowSkinCamera(ESkin newSkin, bool isShowHat);
    // One hat alone; an empty id shows the selected hat.
    void ShowHat(const std::string& id);
    void ShowChestIdle();
    void ShowChestOpening();
    void HideCamera();
    // Turns the fighter about the vertical axis by delta degrees.
    void RotateSkin(float delta);

protected:
    void Awake() override;
    void Start() override;

private:
    void DisableAllObject();
    void ShowSkin(ESkin newSkin, bool isShowHat);
    void ShowSkinHat(const std::string& hatId);
    void LoadHat(const std::string& id);
    void OnItemSelected(const std::string& id);
    void ShowChestCamera();
    void EnableCamera(engine::render::Camera* camera);

    std::shared_ptr<engine::render::RenderTexture> _texture;
    engine::Connection _itemSelected;
    int _hatRequests = 0;  // the last ShowHat wins: a hat that arrives later is not kept
};

}  // namespace game
