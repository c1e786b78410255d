/*
 * Stages a skin, a hat or a chest in front of its own camera, all cameras drawing into one shared
 * render texture. A public view request hides the skin and chest objects, attaches the texture to
 * its camera and enables it, and then fills the stage; HideCamera undoes this. Skins and hats load
 * asynchronously, so their callbacks check what still exists before touching it. Inventory
 * selections feed the same skin and hat paths while the skin camera is on.
 */
#include "game/room/skins_room_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "game/character/wear_library.h"
#include "game/economy/inventory_manager.h"

namespace game {
namespace {

// The largest side a hat is given in the hat camera's picture, in room units.
constexpr float kFramedHatSize = 0.7f;

// Hats differ twofold in size and sit above their root at head height, so each is scaled and
// centred on the root to fill the hat camera's picture alike.
void FrameHat(engine::GameObject& hat) {
    // Only a mesh on the hat's own object is measured; without one the hat keeps the transform it
    // was loaded with.
    const auto* filter = hat.GetComponent<engine::render::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) return;
    const engine::render::Bounds& bounds = filter->sharedMesh()->bounds;
    const engine::Vector3 size = bounds.size();
    const float largest = std::max({size.x, size.y, size.z});
    // Written as a negated comparison so that a NaN size is rejected along with zero, which keeps
    // the division below finite.
    if (bounds.empty() || !(largest > 0.0f)) return;
    const float scale = kFramedHatSize / largest;
    hat.transform().SetLocalScale(engine::Vector3(scale));
    // The local position is not affected by the object's own scale, so the centre offset has to be
    // scaled too. For an unrotated hat with a largest side of 1.4 the scale is 0.5, and a centre
    // at height 1.6 gives a position of -0.8, which puts the mesh centre on the root.
    hat.transform().SetLocalPosition(-bounds.center() * scale);
}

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

void SkinsRoomController::Start() {
    _itemSelected =
        InventoryManager::OnItemSelected.Subscribe<&SkinsRoomController::OnItemSelected>(this);
}

// Hats are not covered here: a loaded hat stays under hatRoot until a later LoadHat destroys it.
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

void SkinsRoomController::ShowSkinCamera(ESkin newSkin, bool isShowHat) {
    DisableAllObject();
    // The camera has to be on before ShowSkin runs, because ShowSkin takes a disabled camera to
    // mean a hidden room and returns.
    EnableCamera(roomCameraSkin.get());
    if (newSkin == ESkin::None) {
        const auto selected = InventoryManager::Instance().GetSelectedItemByType(ItemType::Skins);
        // With no skin selected the camera stays on and the figure stays hidden.
        if (!selected) return;
        newSkin = selected->Skin();
    }
    ShowSkin(newSkin, isShowHat);
}

void SkinsRoomController::ShowSkin(ESkin newSkin, bool isShowHat) {
    const engine::render::Camera* camera = roomCameraSkin.get();
    CharSkinView* view = skin.get();
    // A request that arrives after the room was hidden shows nothing.
    if (camera == nullptr || !camera->enabled() || view == nullptr) return;
    // Activated before the load starts, so that the callback can read an inactive figure as a room
    // that was hidden in the meantime.
    SetActive(skinObject.get(), true);
    // The load may finish after this controller is destroyed, so the callback holds a handle it
    // can test rather than a raw pointer.
    const engine::Handle<SkinsRoomController> self(this);
    view->ShowSkin(newSkin, isShowHat).Then([self](const engine::Result<void>& shown) {
        if (!self) return;
        if (!shown) {
            // A room hidden mid-load (a screen after the one that asked) stops the load; only
            // a figure still on show missed its skin.
            const engine::GameObject* figure = self->skinObject.get();
            if (figure && figure->activeSelf()) {
                engine::Log::Warning("SkinsRoomController: " + shown.error());
            }
            return;
        }
        // The figure stands facing away from the camera until it is shown.
        if (engine::GameObject* figure = self->skinObject.get()) {
            // This also discards any turn made by dragging: every skin that loads, including one
            // picked in the inventory, starts again at a yaw of 180 degrees.
            figure->transform().SetLocalRotation(engine::math::Euler(0.0f, 180.0f, 0.0f));
        }
    });
}

// Changes the hat on the figure and leaves its rotation alone. The callback uses nothing of the
// controller, so it needs no handle to it.
void SkinsRoomController::ShowSkinHat(const std::string& hatId) {
    const engine::render::Camera* camera = roomCameraSkin.get();
    CharSkinView* view = skin.get();
    if (camera == nullptr || !camera->enabled() || view == nullptr) return;
    SetActive(skinObject.get(), true);
    view->ShowHat(hatId).Then([](const engine::Result<void>& shown) {
        if (!shown) engine::Log::Warning("SkinsRoomController: " + shown.error());
    });
}

// Ids the inventory does not know and items of other types are ignored. Both calls below return
// early while the skin camera is off, so a selection made then changes nothing in the room.
void SkinsRoomController::OnItemSelected(const std::string& id) {
    const auto& items = InventoryManager::Instance().AllItems();
    const auto found = items.find(id);
    if (found == items.end()) return;
    if (found->second.itemType == ItemType::Skins) ShowSkin(found->second.Skin(), true);
    if (found->second.itemType == ItemType::Hats) ShowSkinHat(id);
}

void SkinsRoomController::ShowHat(const std::string& id) {
    DisableAllObject();
    EnableCamera(roomCameraHat.get());
    std::string hatId = id;
    if (hatId.empty()) {
        const auto selected = InventoryManager::Instance().GetSelectedItemByType(ItemType::Hats);
        if (!selected) return;
        hatId = selected->id;
    }
    LoadHat(hatId);
}

void SkinsRoomController::LoadHat(const std::string& id) {
    engine::GameObject* root = hatRoot.get();
    WearLibrary* library = WearLibrary::Instance();
    if (root == nullptr || library == nullptr) return;
    for (engine::Transform* child : root->transform().children()) {
        world().Destroy(child->gameObject());
    }
    // Numbers the request so that a late arrival can be recognised. Two quick calls take 1 and 2;
    // when the first hat arrives the counter is already 2, so that hat is destroyed and only the
    // second is framed.
    const int request = ++_hatRequests;
    const engine::Handle<SkinsRoomController> self(this);
    const engine::Handle<WearLibrary> wear(library);
    library->LoadHat(id, root->transform())
        .Then([self, wear, id, request](const engine::Result<engine::ObjectHandle>& made) {
            if (!made) {
                engine::Log::Warning("SkinsRoomController: " + made.error());
                return;
            }
            engine::GameObject* hat = made.value().Get();
            if (hat == nullptr) return;
            if (!self || request != self->_hatRequests || !wear) {
                // Destroyed through the hat's own world, since the controller may be the object
                // that is gone.
                hat->world().Destroy(*hat);
                return;
            }
            // A hat's first child only marks where hair would be cut.
            const auto& children = hat->transform().children();
            if (!children.empty()) children.front()->gameObject().SetActive(false);
            FrameHat(*hat);
            wear->ReleaseAfterDestroy(*hat, id);
        });
}

void SkinsRoomController::ShowChestCamera() {
    DisableAllObject();
    EnableCamera(roomCameraChest.get());
}

void SkinsRoomController::ShowChestIdle() {
    // Has to come first: it hides both chest objects, including the one switched on next.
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
        // Only the camera lets go of the picture; _texture keeps it, so EnableCamera can attach
        // the same one again.
        camera->targetTexture = nullptr;
    }
}

void SkinsRoomController::RotateSkin(float delta) {
    engine::GameObject* figure = skinObject.get();
    if (figure == nullptr) return;
    const float yaw = engine::math::EulerAngles(figure->transform().localRotation()).y;
    // Builds the rotation from yaw alone, so pitch and roll are reset to zero. From a yaw of 180,
    // a drag of 40 pixels along positive x at speed 0.5 passes -20 and leaves 160.
    figure->transform().SetLocalRotation(engine::math::Euler(0.0f, yaw + delta, 0.0f));
}

}  // namespace game
