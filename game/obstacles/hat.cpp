/*
 * Shows the current hat reward on the road and opens that reward when the hat is applied. Initiate
 * either disables the obstacle or starts LoadModel, which fills _hat only once the load has
 * finished. Apply does not wait for the model, so the reward does not depend on it.
 */
#include "game/obstacles/hat.h"
#include "game/core/road_services.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/haptics.h"
#include "game/economy/add_hats_manager.h"
#include "game/remote/brennik_game_config.h"
#include "game/remote/brennik_manager.h"
#include "game/road/road_sound.h"

namespace game {

float Hat::Radius() const {
    return BrennikGameConfig::Current().elementsRadius;
}

void Hat::Initiate() {
    Obstacle::Initiate();
    AddHatsManager* rewards = AddHatsManager::Instance();
    if (BrennikManager::IsChestsAvailable() || rewards == nullptr) {
        Disable();
        return;
    }
    const std::optional<ItemData> hat = rewards->TryGetCurrentHat();
    if (!hat) {
        Disable();
        return;
    }
    StartCoroutine(LoadModel(hat->id));
}

// The id is taken by value because the coroutine can outlive the local in Initiate that it came
// from.
engine::Coroutine Hat::LoadModel(std::string id) {
    RoadHats* models = RoadHats::Instance();
    engine::GameObject* parent = root.get();
    if (models == nullptr || parent == nullptr || !models->HasHat(id)) co_return;
    const engine::Result<engine::ObjectHandle> loaded =
        co_await models->LoadHat(id, parent->transform());
    // A failed load is only logged: the hat stays active without a model and can still be applied.
    if (!loaded) {
        engine::Log::Warning(loaded.error());
        co_return;
    }
    _hat = loaded.value();
    // The model's first child is the part worn only on a head.
    if (engine::GameObject* model = _hat.Get(); model && model->transform().childCount() > 0) {
        model->transform().GetChild(0)->gameObject().SetActive(false);
    }
}

void Hat::Apply() {
    // Has to come before the base Apply, which clears the active flag. A second call stops here
    // and opens no further reward.
    if (!IsActive()) return;
    Obstacle::Apply();
    if (AddHatsManager* rewards = AddHatsManager::Instance()) rewards->OpenCurrentHat();
    engine::Haptics::Device().Impact(engine::ImpactStyle::Light);
    PlayRoadSound("sfx_element_up");
    PlayRoadSound("sfx_key_up");
}

}  // namespace game
